#include "datafile/case_run_input.h"

#include "calc/mixer_entry.h"
#include "calc/numeric_text.h"

namespace datafile {
namespace {

// A value that ReadCase has checked to round to a whole number in range.
std::int16_t Rounded(const QString& text) { return calc::RoundToInteger(text).value_or(0); }

// value(field) gives the text a field holds after the load.
template <class Value>
CaseRunInput RunInputFrom(const Value& value)
{
    calc::RunInput in;
    in.roughness = value(Field::Combo2);
    in.diameter = value(Field::TextD);
    in.density = value(Field::Textden);
    in.viscosity = value(Field::Textvis);
    in.flow = value(Field::TextV);
    in.length = value(Field::Text2);
    // honsu shows the value of the tube spinner, which the load sets to the rounded N.
    in.tubes = calc::NumberText(Rounded(value(Field::honsu)));
    in.height = value(Field::TextH);
    in.multiTube = Rounded(value(Field::Check1_0));
    in.staticMixer = Rounded(value(Field::Check1_1));
    for (std::size_t i = 0; i < in.diameters.size(); ++i)
        in.diameters[i] = value(ArrayField(Field::KakudaiText1_0, static_cast<int>(i)));

    calc::MixerEntryTexts mixer;
    for (int i = 0; i < calc::MixerEntryFieldCount; ++i)
        mixer[i] = value(ArrayField(Field::FrmsttikText1_0, i));
    in.coefficients = {mixer[2], mixer[3], mixer[4]};

    // The button that shows the mixer window is there only while the option is on.
    if (in.staticMixer != 0) {
        if (const std::optional<calc::MixerEntryRefusal> refusal = calc::CheckMixerEntry(mixer))
            return {in, refusal->message};
        // What 入力 writes into TextD and Text2; the later Text2 replaces the length it recomputes.
        in.diameter = mixer[0];
        in.length = mixer[1];
        in.mixerReady = true;
    }
    return {in, std::nullopt};
}

}  // namespace

CaseRunInput RunInputOf(const CaseFile& file)
{
    return RunInputFrom([&file](Field field) -> const QString& { return file.value(field); });
}

CaseRunInput RunInputOf(const CaseFields& fields)
{
    return RunInputFrom([&fields](Field field) { return fields.text(field); });
}

}  // namespace datafile
