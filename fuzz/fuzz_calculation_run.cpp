// The calculation run on arbitrary input texts and options: it always ends,
// in a report or a refusal, and a report carries only finite figures, so no
// "nan" or "inf" reaches the report area or the results list.

#include "check.h"
#include "fuzz_input.h"

#include "calc/calculation_run.h"
#include "calc/messages.h"
#include "calc/numeric_text.h"

#include <QStringList>

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace calc;

namespace {

bool HasNonFiniteText(const QString& text)
{
    return text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)
           || text.contains(QStringLiteral("inf"), Qt::CaseInsensitive);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    RunInput input;
    const std::uint8_t options = in.byte();
    input.multiTube = options % 3;
    input.staticMixer = (options / 3) % 3;
    input.mixerReady = (options / 9) % 2 != 0;
    for (QString* text : {&input.roughness, &input.diameter, &input.density, &input.viscosity, &input.flow,
                          &input.length, &input.tubes, &input.height})
        *text = in.text();
    for (QString& diameter : input.diameters)
        diameter = in.text();
    input.coefficients.kol = in.text();
    input.coefficients.kprimeOl = in.text();
    input.coefficients.kot = in.text();

    const RunResult result = CalculationRun(input);
    if (!result.ok()) {
        const QString message = RefusalMessage(*result.refusal);
        FUZZ_CHECK(!message.isEmpty() && !HasNonFiniteText(message), message);
        FUZZ_CHECK(result.report.isEmpty() && result.listEntry.isEmpty(), result.report);
        return 0;
    }
    const RunFigures& f = result.figures;
    for (float value : {f.u, f.Re, f.E, f.EKgf, f.P, f.PKgfCm2, f.PKpa})
        FUZZ_CHECK(std::isfinite(value), result.report);
    FUZZ_CHECK(!HasNonFiniteText(result.report), result.report);
    FUZZ_CHECK(!HasNonFiniteText(result.listEntry), result.listEntry);
    FUZZ_CHECK(result.report.split(QStringLiteral("\r\n")).size() == 7, result.report);
    FUZZ_CHECK(result.listEntry == NumberText(f.PKpa), result.listEntry);
    return 0;
}
