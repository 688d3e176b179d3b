#pragma once
// The window's design-time geometry, in twips: what the layout does not set keeps these values.
// Control creation and the layout both read them from here.

namespace Design {

// Left column: the frame heights the layout keeps (Frame2's is set by the layout).
inline constexpr double Frame1_Height = 660;
inline constexpr double Frame5_Height = 1380;
inline constexpr double Frame3_Height = 1000;
inline constexpr double Column_Width = 5595;

// Download frame contents.
inline constexpr double textMsg_Top = 1000;
inline constexpr double textMsg_Width = 5355;

// Counter row.
inline constexpr double labWrite_OK_Count_Width = 1200;
inline constexpr double labWrite_OK_Count_Height = 255;
inline constexpr double txtWrite_OK_Count_Width = 1000;
inline constexpr double txtWrite_OK_Count_Height = 315;
inline constexpr double comClear_OK_Count_Width = 800;
inline constexpr double comClear_OK_Count_Height = 330;
inline constexpr double LabUpdataVersion_Width = 2700;
inline constexpr double LabUpdataVersion_Height = 255;

// Buffer pages.
inline constexpr double vscFile_Width = 255;
inline constexpr double txtBufferAddress_Width = 700;
inline constexpr double txtBufferAddress_Height = 285;

// SFR and RAM list pages.
inline constexpr double Label_Width = 2000;
inline constexpr double Label_Height = 225;
inline constexpr double comDebug_Height = 330;
inline constexpr double frmCOM_Setings_Height = 900;

} // namespace Design
