#pragma once
// Form-level fields of the project files.

struct ProjectState {
};
