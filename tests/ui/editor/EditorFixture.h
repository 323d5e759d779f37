/*
 * Opens an editor on a bundle that the test has laid out, and hands the test its controls. A test
 * adds widgets to the bundle first and then calls open(), which writes the bundle and builds a
 * fresh instance and editor. Widgets are addressed by index, in the order in which they were
 * added.
 */
#pragma once

#include "support/ProcessorFixture.h"
#include "support/Snapshots.h"
#include "support/UiDriver.h"
#include "ui/editor/OrvaneEditor.h"

namespace Orvane::Testing
{

/** The processor tests' two presets, under a layout that starts empty. */
class EditorTest : public ProcessorTest
{
protected:
    void SetUp() override
    {
        ProcessorTest::SetUp();
        bundle.layout.clearWidgets();
    }

    // Adds one widget per type in enum order, so that a type's value is also its index. The extra
    // widgets follow at the end, where they shift nothing.
    void addEveryType()
    {
        for (auto type = 0; type <= static_cast<int> (WidgetType::ProcessButton); ++type)
            bundle.addWidget (static_cast<WidgetType> (type), "masterVolume");

        widgetOf (WidgetType::ComboBox).paramId = "playMode";
        widgetOf (WidgetType::BypassButton).paramId = "bypassDelay";
        bundle.addWidget (WidgetType::ComboBox, "presetIndex");
        bundle.addWidget (WidgetType::Label, "processStatusWidget");
    }

    /** For the layout of addEveryType. */
    Widget& widgetOf (WidgetType type) { return bundle.layout.widgets.getReference (static_cast<int> (type)); }
    juce::Component& controlOf (WidgetType type) { return control (static_cast<int> (type)); }

    /** Writes the bundle, and opens a new instance's editor as a host does. */
    void open()
    {
        bundle.write();
        openAsWritten();
    }

    void openAsWritten()
    {
        // The old editor has to go before the instance that it belongs to is replaced.
        close();
        instance = std::make_unique<Instance>();
        instance->prepare();
        editor.reset (dynamic_cast<OrvaneEditor*> (instance->processor.createEditorIfNeeded()));
        editor->setVisible (true);
    }

    void closeEditor()
    {
        // The processor keeps a pointer to its active editor, which this call clears before the
        // editor is deleted.
        if (editor != nullptr)
            instance->processor.editorBeingDeleted (editor.get());

        editor.reset();
    }

    void close()
    {
        closeEditor();
        instance.reset();
    }

    void TearDown() override { close(); }

    template <typename Control = juce::Component>
    Control& control (int widgetIndex)
    {
        if (auto* found = editor->getControl (widgetIndex))
            return get<Control> (*found);

        throw std::runtime_error ("The widget has no control");
    }

    std::unique_ptr<Instance> instance;
    std::unique_ptr<OrvaneEditor> editor;
};

} // namespace Orvane::Testing
