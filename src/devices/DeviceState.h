#pragma once
// Form-level fields of the device database.

struct DeviceState {
};
