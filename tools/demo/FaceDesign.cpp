/*
 * Lays out the instrument's face by cutting rectangles. designFace() sizes the canvas, cuts it
 * into rows from top to bottom and hands each row, or some columns of it, to a function that adds
 * panels and controls to the one Face. Each cut shrinks the rectangle that it is made from, so the
 * order of the calls is the order on screen, and moving a call moves its controls. The sizes
 * depend on each other: the columns of a row have to add up to numColumns, and the rows to the
 * canvas height.
 */
#include "Face.h"
#include "model/records/ParameterIds.h"
#include "model/records/Product.h"
#include "Sounds.h"

namespace Orvane::Demo
{
namespace
{

using Area = Face::Area;

// The face is a grid of 32 columns; a knob takes about two.
constexpr int numColumns = 32, columnWidth = 35, gap = 10, margin = 16;
constexpr int knobRowHeight = 110, graphRowHeight = 178, keyboardHeight = 84;

// Cuts the gap and then the row off the area, so each row has its gap above it.
Area takeRow (Area& area, int height)
{
    area.removeFromTop (gap);
    return area.removeFromTop (height);
}

// Cuts whole columns off the left and keeps their last gap empty: 8 columns take 280 and give 270.
// The last panel of a row finds 10 less than it asks for, as the canvas ends without a gap.
// removeFromLeft() then gives what there is, and withWidth() still arrives at the right width.
Area takeColumns (Area& row, int count)
{
    return row.removeFromLeft (count * columnWidth).withWidth (count * columnWidth - gap);
}

// The skin also decides the widget type: addControls() compares its address with that of
// Skins::fader, so a copy of the fader would become a knob.
struct Control
{
    const char* caption;
    juce::Identifier parameterId;
    const Skin* skin = &Skins::knob;
};

/** Spreads knobs and faders evenly over an area. */
void addControls (Face& face, Area area, std::initializer_list<Control> controls)
{
    // The list must not be empty, as its size is the divisor. The division rounds down, and the
    // rest stays free at the right: four knobs in 258 get 64 each and leave 2.
    const auto cellWidth = area.getWidth() / static_cast<int> (controls.size());

    for (const auto& control : controls)
        face.addControl (control.skin == &Skins::fader ? WidgetType::Slider : WidgetType::Knob, *control.skin,
                         area.removeFromLeft (cellWidth), control.caption, control.parameterId);
}

void addHeader (Face& face, Area header)
{
    // The header comes at the full canvas width, so it takes off the side margins itself. Its
    // widgets are 64 - 2 * 17 = 30 high.
    auto strip = header.reduced (margin, 17);
    strip.removeFromLeft (7 * columnWidth);

    auto& selector = face.add (WidgetType::ComboBox, takeColumns (strip, 10));
    selector.paramId = ParamId::presetIndex.toString();
    selector.colour = Colour::well;

    const std::pair<WidgetType, const char*> buttons[] {
        { WidgetType::SaveButton, "Save" },        { WidgetType::AllPresetsButton, "Browse" },
        { WidgetType::FxPresetsButton, "Manage" }, { WidgetType::MidiListButton, "Demos" },
        { WidgetType::ExpansionsButton, "Packs" },
    };

    // Six buttons share the strip, and the gap is added because the last one needs none after it.
    // With 515 left this gives 525 / 6 = 87: five buttons are 77 wide, and About takes the
    // remaining 80.
    const auto buttonWidth = (strip.getWidth() + gap) / 6;
    const auto nextButton = [&] { return strip.removeFromLeft (buttonWidth).withWidth (buttonWidth - gap); };

    for (const auto& [type, label] : buttons)
        face.add (type, nextButton(), label);

    auto& about = face.add (WidgetType::InfoButton, strip, "About");
    about.infoPopupTitle = "About Orvane";
    about.infoCompany = Product::manufacturer;
    about.infoBody = "The demo instrument: keys, a pad, a bass, a lead, a drum kit and a voice, all synthesised when "
                     "the plug-in was built.\n\nInstall Nocturne.orvanepack from Packs for two more.";
}

void addVoiceRow (Face& face, Area row)
{
    using namespace ParamId;

    addControls (face, face.addPanel (takeColumns (row, 8), "Envelope", bypassAdsr),
                 { { "Attack", attack }, { "Decay", decay }, { "Sustain", sustain }, { "Release", release } });
    addControls (face, face.addPanel (takeColumns (row, 6), "Filter", bypassFilter),
                 { { "Low Cut", highPassFreq }, { "High Cut", lowPassFreq }, { "Reso", resonance } });

    // The knob's cell is as wide as those of the Filter panel, 188 / 3 = 62, and the list gets the
    // other 126.
    auto glide = face.addPanel (takeColumns (row, 6), "Glide", bypassPortamento);
    addControls (face, glide.removeFromLeft (62), { { "Time", glideTime } });
    face.addCombo (glide, "Play Mode", playMode);

    addControls (face, face.addPanel (takeColumns (row, 12), "Compressor", bypassCompressor),
                 { { "Threshold", compThreshold },
                   { "Ratio", compRatio },
                   { "Attack", compAttack },
                   { "Release", compRelease },
                   { "Makeup", compMakeup },
                   { "Mix", compMix } });
}

void addEqualiser (Face& face, Area area)
{
    auto room = face.addPanel (area, "Equaliser", ParamId::bypassEq);

    addControls (face, room.removeFromRight (132),
                 { { "Low", ParamId::eqLow, &Skins::fader },
                   { "Mid", ParamId::eqMid, &Skins::fader },
                   { "High", ParamId::eqHigh, &Skins::fader } });

    // The graph fills what the faders leave, and reaches 4 into the panel's inner margin of 8
    // above and below.
    auto& graph = face.add (WidgetType::VisualEq, room.expanded (0, 4));
    graph.visualEqPanelBg = juce::Colours::transparentBlack;
    graph.visualEqGraphBg = Colour::well;
    graph.visualEqTextColour = Colour::caption;
    graph.visualEqCurveColour = Colour::text;
    graph.visualEqAccentColour = Colour::amber;
    graph.visualEqZeroLineColour = Colour::edge;
    graph.visualEqSpectrumColour = Colour::amber;
    graph.visualEqSpectrumPeakScale = 0.8f;
    graph.visualEqSpectrumFillOpacity = 0.16f;
    graph.visualEqSpectrumLineOpacity = 0.6f;
}

void addAutotune (Face& face, Area area)
{
    auto room = face.addPanel (area, "Autotune", ParamId::bypassAutotune);
    addControls (face, room.removeFromTop (66),
                 { { "Amount", ParamId::autotuneAmount }, { "Speed", ParamId::autotuneSpeed } });

    // The mode is cut from the bottom first, so key and scale end up above it. With the knobs they
    // use 66 + 32 + 32 of the 134 in the panel.
    face.addCombo (room.removeFromBottom (32), {}, ParamId::autotuneMode);
    auto keyRow = room.removeFromBottom (32);
    face.addCombo (keyRow.removeFromLeft (78), {}, ParamId::autotuneKey);
    face.addCombo (keyRow, {}, ParamId::autotuneScale);
}

void addOutput (Face& face, Area area)
{
    auto room = face.addPanel (area, "Output", ParamId::bypassOutput);
    auto knobs = room.removeFromLeft (76);

    addControls (face, knobs.removeFromTop (66), { { "Pan", ParamId::masterPan, &Skins::centredKnob } });
    addControls (face, knobs.removeFromBottom (66), { { "Tune", ParamId::tune, &Skins::centredKnob } });
    addControls (face, room.removeFromLeft (58), { { "Level", ParamId::masterVolume, &Skins::fader } });

    // Knobs and fader leave 188 - 76 - 58 = 54. Taking 10 off each side leaves 34, so each meter
    // has a cell of 17.
    room.reduce (10, 0);
    face.addControl (WidgetType::VuMeter, Skins::meter, room.removeFromLeft (room.getWidth() / 2), "L").vuMeterChannel =
        1;
    face.addControl (WidgetType::VuMeter, Skins::meter, room, "R").vuMeterChannel = 2;
}

void addEffectsRow (Face& face, Area row)
{
    using namespace ParamId;

    addControls (face, face.addPanel (takeColumns (row, 3), "Drive", bypassSaturation), { { "Amount", saturation } });
    addControls (face, face.addPanel (takeColumns (row, 4), "Chorus", bypassChorus),
                 { { "Rate", chorusRate }, { "Mix", chorusMix } });
    addControls (face, face.addPanel (takeColumns (row, 4), "Phaser", bypassPhaser),
                 { { "Rate", phaserRate }, { "Mix", phaserMix } });
    addControls (face, face.addPanel (takeColumns (row, 4), "Flanger", bypassFlanger),
                 { { "Rate", flangerRate }, { "Mix", flangerMix } });

    auto delay = face.addPanel (takeColumns (row, 7), "Delay", bypassDelay);
    // This list sets a note value, which goes with the delaySync that makeParameters() turns on.
    face.addCombo (delay.removeFromLeft (92), "Time", delaySyncDiv);
    addControls (face, delay, { { "Feedback", delayFeedback }, { "Mix", delayMix } });

    addControls (face, face.addPanel (takeColumns (row, 4), "Reverb", bypassReverb),
                 { { "Size", reverbSize }, { "Mix", reverbMix } });
    addControls (face, face.addPanel (takeColumns (row, 3), "Limiter"), { { "Threshold", limiterThresh } });
    addControls (face, face.addPanel (takeColumns (row, 3), "Stereo", bypassStereo),
                 { { "Width", stereoWidth, &Skins::centredKnob } });
}

void addPads (Face& face, Area area)
{
    // writeBeat() uses the same constants, so a pad and the beat mean the same drum by a note.
    const std::pair<const char*, int> drums[] {
        { "Kick", DrumNote::kick },     { "Snare", DrumNote::snare },  { "Clap", DrumNote::clap },
        { "Hat", DrumNote::closedHat }, { "Open", DrumNote::openHat },
    };

    auto room = face.addPanel (area, "Pads");
    const auto cellWidth = room.getWidth() / static_cast<int> (std::size (drums));

    for (const auto& [name, note] : drums)
    {
        // Of a cell of 149 the middle 116 is used, 60 for the pad and 56 for its knob, so that
        // each pair stands apart from the next.
        auto cell = room.removeFromLeft (cellWidth).withSizeKeepingCentre (116, room.getHeight());
        face.addControl (WidgetType::Pad, Skins::pad, cell.removeFromLeft (60), name).padRootNote = note;
        // The five knobs share one parameter id, and the note tells them apart.
        face.addControl (WidgetType::Knob, Skins::knob, cell, "Level", Widget::zoneVolumeParamId).zoneRootNote = note;
    }
}

void addAutoMix (Face& face, Area area)
{
    auto room = face.addPanel (area, "Auto Mix");
    face.addLabel (room.removeFromBottom (20), "Sets tone, space and dynamics in one step").paramId =
        Widget::processStatusParamId;
    face.addCombo (room.removeFromLeft (room.getWidth() / 2).reduced (6, 0), {}, ParamId::processProfile);

    auto& button =
        face.add (WidgetType::ProcessButton, room.withSizeKeepingCentre (room.getWidth() - 20, 26), "Process");
    button.colour = button.comboBorderColour = Colour::amber;
    button.comboTextColour = Colour::chassis;
}

void addKeyboard (Face& face, Area area)
{
    auto& keyboard = face.add (WidgetType::Keyboard, area);
    // These are six octaves and one more key, 73 in all. The phrases other than the beat lie
    // between 29 and 72, so they show without scrolling.
    keyboard.keyboardLowNote = 24;
    keyboard.keyboardHighNote = 96;
    keyboard.keyboardScrollButtons = false;
    keyboard.colour = Colour::text;
    keyboard.keyboardBlackColour = Colour::chassis;
    keyboard.keyboardDownColour = Colour::amber.withAlpha (0.85f);
    keyboard.keyboardHoverColour = Colour::amber.withAlpha (0.25f);
    keyboard.comboTextColour = Colour::edge;
    keyboard.comboBorderColour = Colour::caption;
}

} // namespace

std::unique_ptr<Face> designFace()
{
    // The width is 32 * 35 - 10 + 2 * 16 = 1142, without the gap after the last column. The height
    // is 64 for the header, 330 + 178 + 84 for the rows, 50 for their five gaps and 16 for the
    // bottom margin, 722 in all. A further row has to be added here too, or the keyboard is
    // squeezed at the bottom.
    Area canvas (numColumns * columnWidth - gap + 2 * margin,
                 headerHeight + 3 * knobRowHeight + graphRowHeight + keyboardHeight + 5 * gap + margin);

    auto face = std::make_unique<Face> (canvas.getWidth(), canvas.getHeight());
    addHeader (*face, canvas.removeFromTop (headerHeight));
    // The side margins come off after the header is cut, which leaves the rows 1110, exactly 32
    // columns less a gap.
    canvas.reduce (margin, 0);

    addVoiceRow (*face, takeRow (canvas, knobRowHeight));

    auto graphRow = takeRow (canvas, graphRowHeight);
    addEqualiser (*face, takeColumns (graphRow, 20));
    addAutotune (*face, takeColumns (graphRow, 6));
    addOutput (*face, takeColumns (graphRow, 6));

    addEffectsRow (*face, takeRow (canvas, knobRowHeight));

    auto padRow = takeRow (canvas, knobRowHeight);
    addPads (*face, takeColumns (padRow, 22));
    addAutoMix (*face, takeColumns (padRow, 10));

    addKeyboard (*face, takeRow (canvas, keyboardHeight));
    return face;
}

} // namespace Orvane::Demo
