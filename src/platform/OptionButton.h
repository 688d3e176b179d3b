#pragma once
// An option button whose group is its container: the option buttons with the same container
// form one group, so selecting one clears the others; a click on the selected button keeps it
// selected; and, unlike an exclusive Qt group, code can clear every button of a group.

#include <QRadioButton>

class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent = nullptr);

protected:
    // A click selects; it never clears.
    void nextCheckState() override;

private:
    void clearSiblings();
};
