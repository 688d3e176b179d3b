#pragma once
// The option panel on the window: its layout for the selected model (build_option_panel and
// the row appliers), the panel reader behind OptionPanelReader, the enabling by UI mode, the
// handlers of the watchdog rows and of the pin options, and the chip option reports.
//
// Used by: the start-up and the model set-up (build_option_panel), set_UI_mode
// (enable_option_panel), the download (compose_option_bytes, the reports through
// print_MCU_info) and the project files (build_option_panel, read_option_panel; their controls
// through ControlIndex).

#include "form/Form.h"
#include "options/ChipOptionReport.h"
#include "options/OptionComposer.h"

#include <QObject>

class ControlIndex;
class HardwareNotes;
class QWidget;

class OptionPanel : public QObject, public OptionPanelReader
{
    Q_OBJECT
public:
    OptionPanel(Form &form, ControlIndex &controls, HardwareNotes &notes, QObject *parent = nullptr);

    // Connects the panel's controls to the handlers below (operator clicks and list changes).
    void connect_controls();

    // --- Layout ---------------------------------------------------------------------------
    // Lays the panel out for Selected_MCU from scratch: every choice goes back to its section's
    // default, the log is cleared (and for families 2 to 7 holds the hardware notes), and the
    // controls are enabled for UI_Mode. Calling it twice gives the same panel.
    void build_option_panel();
    // Puts the Default_Value of row `row` of the section on `control`: "Value" selects (any
    // number but 0) or clears an option button and then runs its click handler, "Text" and
    // "Caption" set the text. False when the row is outside 0..55 or the control refuses it.
    bool apply_option_row(OptionSection section, QWidget *control, int row);
    bool apply_option_row_0(QWidget *control, int row) { return apply_option_row(OptionSection::S0, control, row); }
    bool apply_option_row_2(QWidget *control, int row) { return apply_option_row(OptionSection::S2, control, row); }
    bool apply_option_row_4(QWidget *control, int row) { return apply_option_row(OptionSection::S4, control, row); }
    bool apply_option_row_5(QWidget *control, int row) { return apply_option_row(OptionSection::S5, control, row); }
    bool apply_option_row_6(QWidget *control, int row) { return apply_option_row(OptionSection::S6, control, row); }

    // --- Reading the panel ----------------------------------------------------------------
    // The selected family's value column from the panel: "True"/"False" on each row with a bit
    // code, the prescaler's list index on the "WDT_Prescalar" row, "" elsewhere.
    void read_option_panel() override;
    std::optional<QString> prescalerText() const override;
    // Reads the panel and composes Option_Bytes and Panel_Option_State from it.
    void compose_option_bytes();

    // --- Enabling by UI mode --------------------------------------------------------------
    void enable_option_panel();
    // The project items (section 8, rows 0 to 20) for mode m (0..2), then the data-file controls.
    void enable_project_item_controls(vb::Integer m);

    // --- Handlers (the Index argument is not read) ----------------------------------------
    void Option9_Click(int index);
    void Option10_Click(int index);
    void opt_485_pin_Click(int index);
    void opt_External_WDT_Click(int index);
    void opt_ISP_DEMO_WDT_Click(int index);
    void opt_485_logic_Click(int index);
    void comb_485_pin_Change();
    void comb_485_pin_Click();
    void comb_External_WDT_Change();
    void comb_External_WDT_Click();

    // --- Chip option reports --------------------------------------------------------------
    // Each decodes Chip_Option_Bytes into its section, appends the set rows' report lines to the
    // log (the caret is not moved) and lays them out on the LabLock labels of the check page
    // under a heading of Chip_Model, Firmware_Version and Firmware_Letter.
    void show_chip_options_C();      // series "C" (family 2)
    void show_chip_options_EFG();    // series "D" to "G" (families 3 to 5)
    void show_chip_options_H();      // series "H" (family 6)
    void show_chip_options_family7(); // family 7; no series selects it
    // Shows or hides the fixed notes LabLock(0), (15) and (16).
    void show_chip_check_notes(bool show);

private:
    void reset_panel();
    bool lay_out_fixed_options();
    void show_row_boxes();
    void row_pass(OptionSection section, int lastRow);
    void show_settings_block();
    void place_pin_boxes();
    void place_frame16();
    void show_prescaler();
    void select_on_chip_oscillator();
    void run_click_handler(QWidget *control);

    void row_walk(OptionSection section, int first, int last, vb::Integer m);
    void watchdog_rule(OptionSection section, int last);

    void check_pin_conflict();
    void show_report(ChipReport which);

    Form &f;
    ControlIndex &m_controls;
    HardwareNotes &m_notes;
};
