#include "program_setup.h"
#include "zavrelo.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTranslator qtTexts;
    zavrelo::setUpApplication(qtTexts);

    zavrelo::Zavrelo window;
    window.show();
    return QApplication::exec();
}
