// The peer of the program's start: a plain Qt program that shows a letter
// in a QTextEdit, its lines as wide as the letter's, read by Qt's own
// reader (setHtml) from the HTML file named on the command line. Started by
// bench_StartProcess as the program is, it says when it first painted in
// the same way (FirstPaintStamp).
#include "framework/app/FirstPaintStamp.h"

#include <QApplication>
#include <QFile>
#include <QTextEdit>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    FirstPaintStamp::InstallWhenAsked();
    QTextEdit edit;
    edit.resize(1000, 900);
    edit.setLineWrapMode(QTextEdit::FixedPixelWidth);
    edit.setLineWrapColumnOrWidth(468); // the letter's 6.5 inches
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly))
            edit.setHtml(QString::fromUtf8(file.readAll()));
    }
    edit.show();
    return QApplication::exec();
}
