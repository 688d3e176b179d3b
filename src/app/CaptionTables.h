#pragma once
// The window's captions in both languages, as data. The design column is what the window shows
// while English_Mode is 0; the English column is what the English switch puts on the control.
// Controls are named as the window names them, control arrays as "Name(index)".

#include <span>

namespace CaptionTables {

// Where a row's English caption comes from.
enum class From {
    Text,        // the row's english text
    Round_Send,  // the form-level caption fields filled by set_caption_strings
    Repeet_Send,
    Shrink,
    Open_COM,
    CopyOf,      // the English caption of the control named in the english column
};

struct CaptionRow {
    const char *control;
    const char *design;
    const char *english;
    From from;
};

// The two-language button captions that toggle at run time.
struct ToggleCaptions {
    const char *Caption_Round_Send, *Caption_Stop_Round, *Caption_Repeet_Send, *Caption_Stop_Repeet;
    const char *Caption_Open_COM, *Caption_Close_COM, *Caption_Shrink, *Caption_Resume;
};
const ToggleCaptions &toggle_captions(int englishMode);

// The captions apply_English_captions sets, in its order.
std::span<const CaptionRow> english_caption_rows();
// The English captions of the step frames, the download buttons and the counter row, set after
// the rows above (so theirs are the ones left on controls that both set).
std::span<const CaptionRow> frame_english_rows();
// Design captions of the controls that no English row names.
std::span<const CaptionRow> design_only_rows();

struct TabRow {
    const char *key;
    const char *design;
    const char *english;
    const char *page;
};
std::span<const TabRow> tool_tabs();   // TabStrip1, positions 0..8
std::span<const TabRow> buffer_tabs(); // TabStrip2, positions 0..3

// A tab the selected model does not offer carries this caption and switches no page.
inline constexpr const char *kNoTab = "_no_";

// The window title: the program file name first, "Ver:" and the version last.
const char *window_title(int englishMode);

} // namespace CaptionTables
