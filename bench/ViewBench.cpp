#include "Figures.h"
#include "main/Application.h"
#include "schematic/macros/SchematicElementBuilder.h"
#include "support/ClosedInWires.h"
#include "support/Paths.h"
#include "support/ReferenceBoard.h"
#include "support/TestPlatform.h"
#include "support/TwoPinPart.h"
#include "support/VirtualDisplay.h"
#include "support/Wait.h"
#include "view/render/EditorCanvas.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include <unistd.h>

#include <fstream>

using namespace lumetra;

namespace {

constexpr int STEPS = 41;
constexpr int OPENINGS = 5;
constexpr int SMALL_BOARD = 100;
/// A through-hole pad of the small board and of the large one.
constexpr int DRAGGED_PAD = 62;
constexpr size_t SHEET_PARTS = 1000;
constexpr size_t SHEET_COLUMNS = 25;

/// The median frame of a drag and its slowest, the release included.
struct DragFrames {
    double medianMs = 0;
    double slowestMs = 0;
};

double residentMb() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return double(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Parts in rows, each wired to the next one and to the one above it.
ElementList fillSheet() {
    ElementList parts = test::closedIn::wiredSheet(SHEET_PARTS);
    for (const ElementPtr& part : parts)
        part->schUnit = "V";
    return parts;
}

/// The 555 blinker, each wire laid by the sheet between two pins, as two clicks of the wire tool lay it.
std::shared_ptr<ElementGroup> fillSheetWithTheBlinker() {
    struct Placed {
        const char* file;
        MetricCoord at;
        /// M mirrors it, R turns it by a quarter.
        const char* keys;
    };
    const Placed parts[]{{"ICs/timer-ne555-dip-8", {0, 0}, ""},
                         {"Connectors/pin-header-1x2-2-54-mm", {-46, -4}, ""},
                         {"Resistors/resistor-axial-0207", {-26, 12}, "MR"},
                         {"Resistors/resistor-axial-0207", {-26, -4}, "MR"},
                         {"Resistors/resistor-axial-0207", {25, 0}, "M"},
                         {"Capacitors/electrolytic-capacitor-radial-6-3-mm", {-26, -20}, "MR"},
                         {"Capacitors/capacitor-disc-5-mm", {18, -14}, "R"},
                         {"Diodes/led-round-5-mm", {34, -14}, "MR"}};
    const std::pair<MetricCoord, MetricCoord> wires[]{
        {{-38, -2}, {-26, 17}},  {{-26, 17}, {12, 8}},    {{12, 8}, {12, 4}},    {{-26, 7}, {-26, 1}},
        {{-12, 4}, {-26, 1}},    {{-26, -9}, {-26, -15}}, {{-12, 0}, {-12, -4}}, {{-12, -4}, {-26, -15}},
        {{12, 0}, {20, 0}},      {{30, 0}, {34, -9}},     {{12, -4}, {18, -9}},  {{-38, -6}, {-26, -25}},
        {{-26, -25}, {-12, -8}}, {{-12, -8}, {18, -19}},  {{18, -19}, {34, -19}}};
    auto& store = PCBElementsHolder::Instance();
    std::shared_ptr<ElementGroup> timer;
    for (const auto& [file, at, keys] : parts) {
        const QString path = test::sourcePath(QString("resources/parts/%1.lbr").arg(file));
        auto part = SchematicElementBuilder({.xml = test::readFile(path), .isSwitched = true}).build();
        for (const char* key = keys; *key; ++key)
            *key == 'M' ? part->mirrorElement() : part->rotateElementAroundCenterPoint(90);
        part->schPosition = at;
        store.AddElement(part);
        if (!timer)
            timer = part;
    }
    for (const auto& [from, to] : wires) {
        const auto wire = Track::createFromPrototype();
        wire->connectedPin1 = store.getPinUnderCoordinate(from);
        wire->connectedPin2 = store.getPinUnderCoordinate(to);
        if (!wire->connectedPin1 || !wire->connectedPin2)
            qFatal("No pin at an end of a wire of the blinker");
        wire->layBendToEnd({from});
        store.AddElement(wire);
    }
    return timer;
}

/// A whole editor in a window, worked by mouse events.
class Editor {
public:
    Editor() : m_application(configuration()) {
        open(PcbLevels::LAYOUT_EDITOR_PG);
        InputHandler::Instance().activateMode(EditorMode::SELECT);
        Board::Instance().setSize(ReferenceBoard::WIDTH, ReferenceBoard::HEIGHT);
        CameraUtil::jumpToBoardCenterAndZoomToFit();
        clear();
    }

    void clear() {
        frameMs([] { PCBElementsHolder::Instance().clearElements(true); });
    }

    /// From a filled store.
    double firstFrameMs(int elementCount) {
        clear();
        ReferenceBoard::load(elementCount);
        return frameMs([] {});
    }

    double editFrameMs() {
        const MetricCoord from = ReferenceBoard::centerOf(DRAGGED_PAD);
        const ElementPtr pad = PCBElementsHolder::Instance().getElementsAt(from).at(0);
        Selector::Instance().AddToSelection(pad);
        const double median = dragMs(Qt::LeftButton, from);
        if (pad->contains(from))
            qFatal("The pad was not dragged");
        return median;
    }

    double panFrameMs() {
        // The selection's toolbar would take the press.
        frameMs([] { Selector::Instance().DeselectAll(); });
        const Viewport before = m_view->viewport();
        const double median = dragMs(Qt::MiddleButton, before.center);
        if (m_view->viewport() == before)
            qFatal("The view was not panned");
        return median;
    }

    /// A step of dragging one part, with its four wires, over a full sheet.
    /// Turning the timer of the blinker a quarter or mirroring it, which lays its wires anew round the parts.
    double blinkerTurnMs() {
        clear();
        const std::shared_ptr<ElementGroup> timer = fillSheetWithTheBlinker();
        std::vector<double> samples;
        for (int run = 0; run < OPENINGS; ++run) {
            for (const bool isMirror : {false, false, false, false, true, true}) {
                QElapsedTimer clock;
                clock.start();
                isMirror ? timer->mirrorElement() : timer->rotateElementAroundCenterPoint(90);
                samples.push_back(double(clock.nsecsElapsed()) / 1e6);
            }
        }
        return bench::percentile(samples, 0.5);
    }

    DragFrames schematicFrames() {
        clear();
        const ElementList parts = fillSheet();
        // As a loaded sheet is, whose wires were checked as it was read, and not at the first edit's end.
        PCBElementsHolder::Instance().keepWiresOnPins();
        return dragOnSheet(parts[parts.size() / 2 + SHEET_COLUMNS / 2]);
    }

    /// A part of the full sheet that is also wired to a pin that no clean route reaches.
    DragFrames closedInFrames() {
        clear();
        const ElementList parts = fillSheet();
        const ElementPtr& part = parts[parts.size() / 2 + SHEET_COLUMNS / 2];
        const auto ringed = test::closedIn::partInARing({part->sheetPosition().x, -30});
        test::closedIn::wire(PinSelectionHolder(1, *part), PinSelectionHolder(0, *ringed));
        PCBElementsHolder::Instance().keepWiresOnPins();
        return dragOnSheet(part);
    }

private:
    DragFrames dragOnSheet(const ElementPtr& part) {
        open(PcbLevels::SCHEMATIC_EDITOR);
        const MetricCoord from = part->sheetPosition();
        frameMs([&] { part->setSelected(true); });
        std::vector<double> samples;
        const double median = dragMs(Qt::LeftButton, from.add({0, 1}), &samples);
        if (part->sheetPosition() == from)
            qFatal("The part was not dragged");
        return {median, std::ranges::max(samples)};
    }

    void open(const QString& scene) {
        SceneManager& scenes = SceneManager::Instance();
        scenes.loadScene(scene);
        if (!test::waitUntil([&] { return scenes.activeScene() == scene && window().isExposed(); }))
            qFatal("The editor does not open");
        m_view = m_application.mainWindow().scene()->findChild<EditorCanvas*>();
    }

    ConfigurationValues configuration() const {
        ConfigurationValues values = test::testConfiguration(m_dataDir.path());
        values.inputMode = InputMode::Mouse;
        return values;
    }

    QQuickWindow& window() { return m_application.mainWindow().window(); }

    /// From the start of `input` until the scene graph is up to date. Rasterising, which follows, is not ours.
    double frameMs(const std::function<void()>& input) {
        QElapsedTimer clock;
        qint64 nanoseconds = -1;
        const QObject context;
        QObject::connect(&window(), &QQuickWindow::afterSynchronizing, &context,
                         [&] { nanoseconds = clock.nsecsElapsed(); });
        clock.start();
        input();
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window(), &frame);
        if (nanoseconds < 0)
            qFatal("No frame was drawn");
        return double(nanoseconds) / 1e6;
    }

    /// The median of the moves; `all`, if given, takes every frame, the release included.
    double dragMs(Qt::MouseButton button, MetricCoord from, std::vector<double>* all = nullptr) {
        QPointF point = m_view->mapToScene(m_view->mapFromBoard(from));
        const auto sendMs = [&](QEvent::Type type, Qt::MouseButton changed, Qt::MouseButtons held) {
            QMouseEvent event(type, point, window().mapToGlobal(point), changed, held, {});
            return frameMs([&] { QCoreApplication::sendEvent(&window(), &event); });
        };

        std::vector<double> samples;
        sendMs(QEvent::MouseButtonPress, button, button);
        for (int step = 0; step < STEPS; ++step) {
            point += {7, -7};
            samples.push_back(sendMs(QEvent::MouseMove, Qt::NoButton, button));
        }
        const double release = sendMs(QEvent::MouseButtonRelease, button, {});
        if (all) {
            *all = samples;
            all->push_back(release);
        }
        return bench::percentile(samples, 0.5);
    }

    QTemporaryDir m_dataDir;
    Application m_application;
    EditorCanvas* m_view = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    // Frames are then drawn on this thread, when they are asked for.
    qputenv("QSG_RENDER_LOOP", "basic");
    const test::VirtualDisplay display;
    const QGuiApplication application(argc, argv);
    Editor editor;

    const double emptyMb = residentMb();
    std::vector<double> firstFrames{editor.firstFrameMs(ReferenceBoard::ELEMENT_COUNT)};
    bench::report("board_memory_mb", residentMb() - emptyMb, 150);
    while (firstFrames.size() < OPENINGS)
        firstFrames.push_back(editor.firstFrameMs(ReferenceBoard::ELEMENT_COUNT));
    bench::report("first_frame_ms", bench::percentile(firstFrames, 0.5), 300);

    const double editMs = editor.editFrameMs();
    bench::report("edit_frame_ms", editMs, 4);
    bench::report("pan_frame_ms", editor.panFrameMs(), 1);

    CameraUtil::jumpToBoardCenterAndZoomToFit();
    editor.firstFrameMs(SMALL_BOARD);
    bench::report("edit_frame_growth", editMs / editor.editFrameMs(), 2);

    const DragFrames sheet = editor.schematicFrames();
    bench::report("schematic_frame_ms", sheet.medianMs, 8);
    bench::report("schematic_slowest_frame_ms", sheet.slowestMs, 16);
    bench::report("closed_in_drag_frame_ms", editor.closedInFrames().slowestMs, 16);
    bench::report("blinker_turn_ms", editor.blinkerTurnMs(), 20);
}
