// SPDX-License-Identifier: GPL-3.0-or-later

#include "exact.h"
#include "parameters.h"

#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTest>

using namespace zavrelo;
using zavrelo::test::exact;

class ParametersTest : public QObject {
    Q_OBJECT

private slots:
    // The names are those the trace tool prints for the armed state, in the same order.
    void namesAreTheTraceToolsNames()
    {
        QProcess trace;
        trace.start(ZAVRELO_TRACE_PATH, {"--armed", "--preset", "Zavrelo 1"});
        QVERIFY(trace.waitForFinished(10000));
        const QList<QByteArray> lines = trace.readAllStandardOutput().split('\n');
        // Strictly more lines than parameters, because output ending in a newline splits into an
        // extra empty element; it also keeps lines[i] in range below.
        QVERIFY(lines.size() > int(parameterCount));
        for (std::size_t i = 0; i < parameterCount; ++i) {
            const ParameterInfo& info = parameterTable()[i];
            QCOMPARE(info.parameter, Parameter(i));
            QCOMPARE(lines[int(i)].split('=').front(), QByteArray(info.name.data(), qsizetype(info.name.size())));
            QCOMPARE(parameterNamed(info.name), std::optional<Parameter>(info.parameter));
        }
        QCOMPARE(parameterNamed("Sonda_x"), std::nullopt);
        QCOMPARE(parameterNamed("sonda_x "), std::nullopt);
        QCOMPARE(parameterNamed(""), std::nullopt);
    }

    // The planet's four boxes come first, then the probe's; the labels tell the boxes apart under
    // their heading, and the short labels tell all eight apart in a line of text.
    void textsTellTheParametersApart()
    {
        QStringList shortLabels;
        QStringList labels[2];
        for (const ParameterInfo& info : parameterTable()) {
            QCOMPARE(info.body, info.parameter < Parameter::SondaX ? Body::Planet : Body::Probe);
            QCOMPARE(bodyInfo(info.body).body, info.body);
            shortLabels << QString::fromUtf8(info.shortLabel.data(), qsizetype(info.shortLabel.size()));
            labels[int(info.body)] << QString::fromUtf8(info.label.data(), qsizetype(info.label.size()));
        }
        for (const QStringList& list : {shortLabels, labels[0], labels[1]})
            QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), list.size());
        QVERIFY(bodyInfo(Body::Planet).id == "planet");
        QVERIFY(bodyInfo(Body::Probe).id == "probe");
    }

    // Stored as a read of the box stores it: the three single-precision ones rounded to single.
    void setAndRead()
    {
        for (std::size_t i = 0; i < parameterCount; ++i) {
            const Parameter p = Parameter(i);
            RunState s;
            // 0.1 has no exact binary form, so a value that passed through single differs from one
            // kept in double.
            setParameter(s, p, 0.1);
            const bool single
                = p == Parameter::PlanetVel || p == Parameter::SferaInfluenza || p == Parameter::SondaVelY;
            QCOMPARE(exact(parameterValue(s, p)), exact(single ? double(0.1f) : 0.1));
            for (std::size_t j = 0; j < parameterCount; ++j)
                if (j != i)
                    QCOMPARE(exact(parameterValue(s, Parameter(j))), exact(0.0));
            // Far above the single range: a single-precision parameter must saturate at the
            // largest float, not become infinite.
            setParameter(s, p, 1e300);
            QCOMPARE(exact(parameterValue(s, p)), exact(single ? double(std::numeric_limits<float>::max()) : 1e300));
        }
    }
};

QTEST_GUILESS_MAIN(ParametersTest)
#include "test_parameters.moc"
