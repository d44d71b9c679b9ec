#pragma once
// What the program benchmarks share: a home of their own under the offscreen platform, and a
// reporter that keeps each run's time per iteration and its counters for the closing table.
#include "os/DosPath.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// A temporary VESTRIO_HOME and the offscreen platform unless another is asked for; made before
// the application object, gone with the benchmark.
class BenchHome {
public:
    BenchHome()
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("VESTRIO_HOME", m_home.path().toLocal8Bit());
        os::ResetDosWorld();
    }

private:
    QTemporaryDir m_home;
};

// The one object of type T a benchmark program makes at its first use; Slot<T>().reset() ends
// it before the application does.
template <class T>
std::unique_ptr<T>& Slot()
{
    static std::unique_ptr<T> object;
    return object;
}

template <class T>
T& Instance()
{
    std::unique_ptr<T>& object = Slot<T>();
    if (!object)
        object = std::make_unique<T>();
    return *object;
}

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    struct Figure {
        double milliseconds = 0;
        std::map<std::string, double> counters;
        double Counter(const std::string& name) const
        {
            const auto found = counters.find(name);
            return found == counters.end() ? 0 : found->second;
        }
    };

    // The run of "BM_x/2000/0/min_time:1.000" is found as "BM_x/2000/0"; nullptr if it did not run.
    const Figure* Find(const std::string& name) const
    {
        const auto found = m_figures.find(name);
        return found == m_figures.end() ? nullptr : &found->second;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.iterations == 0)
                continue;
            std::string name = run.benchmark_name();
            name = name.substr(0, name.find("/min_time"));
            Figure& figure = m_figures[name];
            figure.milliseconds = run.real_accumulated_time / double(run.iterations) * 1e3;
            for (const auto& [counter, value] : run.counters)
                figure.counters[counter] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::map<std::string, Figure> m_figures;
};

} // namespace bench
