#pragma once
// Project files on the window: saving the job (comSaveBatchFile_Click), opening a project
// (comOpenBatchFile_Click, and the code and data load buttons through load_project_file), and
// the help button (Command1_Click). The file format and every check live in the project logic
// (ProjectWriter.h, ProjectReader.h); this side gathers the job and carries out a checked plan.

#include "form/Form.h"
#include "project/ProjectReader.h"

#include <QObject>
#include <QString>

class QWidget;

class ProjectFiles : public QObject
{
    Q_OBJECT
public:
    explicit ProjectFiles(Form &form, QObject *parent = nullptr);

    void comSaveBatchFile_Click();
    void comOpenBatchFile_Click();
    void Command1_Click();

    // Reads and checks the whole file, then loads it; a refused file changes nothing and shows
    // one message.
    void load_project_file(const QString &path);

    // The folder the project dialogs start in: QMK_Project beside the program, or in the
    // per-user data folder when the program's folder cannot be written. With create the folder
    // is made when missing.
    static QString project_folder(bool create);

private:
    // What a project dialog offers: the last project's name (texBatchFileName) in the project
    // folder, or the folder alone when there is none or it lies where no dialog should start.
    QString offered_path(bool create);
    void apply_load_plan(const ProjectLoadPlan &plan, const QString &path);
    void apply_assignment(const ProjectAssignment &a);
    void apply_auto_increase_enable(const ProjectAssignment &a);
    void set_button_value(QWidget *w, int number);

    Form &f;
};
