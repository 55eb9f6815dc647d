#include "TZirvel_Utility_Tessaro_Q40_P_V.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TZirvel_Utility_Tessaro_Q40_P_V window;
    window.show();
    return QApplication::exec();
}
