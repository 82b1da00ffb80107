// ModuleRules over a megabyte of pasted code (a module of 15,000 lines with a script every 200), the fastest
// and the median of eleven runs. The preview checks code with every reload; it should stay well under 100 ms.
#include "core/ModuleRules.h"

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

int main()
{
    QString code = QStringLiteral("<div class=\"kelvane_a\">\r\n");
    while (code.size() < (1 << 20)) {
        for (int k = 0; k < 200; ++k)
            code += QStringLiteral("<p style=\"margin:0;\"><a href=\"https://shop.example/\" id=\"k\">宝贝</a></p>\r\n");
        code += QStringLiteral("<script>var x = '<div>';</script>\r\n");
    }
    code += QStringLiteral("</div>");
    std::vector<double> times;
    qsizetype findings = 0;
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer timer;
        timer.start();
        findings += kelvane::ModuleRules(code).findings.size();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("ModuleRules, %lld characters, %lld findings: fastest %.1f ms, median %.1f ms\n",
                static_cast<long long>(code.size()), static_cast<long long>(findings / 11), times.front(),
                times[times.size() / 2]);
    return 0;
}
