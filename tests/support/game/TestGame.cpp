/*
 * Runs a whole application inside a test, on a virtual clock and a temporary directory. The
 * constructor prepares resources and documents and then launches; quitting and launching again
 * keeps both directories and the clock, so saves carry over while the application itself is
 * rebuilt. Problems gather in the global diagnostics until kill() turns those that the missing
 * list does not cover into test failures. Results that the model announces are copied into lists,
 * which start empty at each launch.
 */
#include "support/game/TestGame.hpp"

#include "Application.hpp"
#include "Engine/Core/Strings.hpp"
#include "GameModel/SaveFiles.hpp"
#include "support/TestDirectories.hpp"

#include <filesystem>

namespace orbivane {
namespace {

namespace fs = std::filesystem;
using engine::Directory;
using engine::SystemEvent;

/// The baked resources, or a mirror of links to them in which some data files are replaced.
std::string resourcesWith(const std::map<std::string, Record>& dataFiles, const fs::path& mirror) {
    // Must be absolute, because a relative link target would be resolved from the directory of the
    // link, not from the working directory.
    const fs::path baked = fs::absolute(testing_support::resourceDirectory());
    if (dataFiles.empty())
        return baked;
    fs::create_directories(mirror);
    // Top-level entries are linked whole, but initData is rebuilt from real directories. Were it a
    // link too, a replaced data file would be written into the baked resources themselves.
    for (const auto& entry : fs::directory_iterator(baked))
        if (entry.path().filename() != "initData")
            fs::create_symlink(entry.path(), mirror / entry.path().filename());
    for (const auto& entry : fs::recursive_directory_iterator(baked / "initData")) {
        // For example, initData/Units/A.json under the baked directory gets its twin at
        // initData/Units/A.json under the mirror.
        const fs::path twin = mirror / entry.path().lexically_relative(baked);
        fs::create_directories(twin.parent_path());
        if (!entry.is_directory())
            fs::create_symlink(entry.path(), twin);
    }
    // Writing replaces the link, not the file behind it.
    for (const auto& [path, content] : dataFiles)
        EXPECT_FALSE(
            engine::writeFile(mirror / "initData" / (path + ".json"), encodeRecord(content)));
    return mirror;
}

} // namespace

bool isKnownGap(const engine::Problem& problem) {
    const std::string list = engine::files().read(Directory::resources, "missing.txt").value_or("");
    for (const std::string& line : engine::splitAt(list, '\n')) {
        const auto words = engine::splitAt(engine::trim(line), ' ');
        const std::string& kind = words.front();
        std::string pattern;
        if (problem.fault == engine::Fault::missingText && kind == "text" && words.size() == 3 &&
            engine::matchesGlob(words[1], localesLanguage()))
            pattern = words[2];
        else if (problem.fault == engine::Fault::missingAsset && kind != "#" && words.size() == 2)
            pattern = "*/" + words[1] + "*";
        if (!pattern.empty() && engine::matchesGlob(pattern, problem.subject))
            return true;
    }
    return false;
}

// Members are initialised in the order in which the class declares them, so the options and the
// temporary root exist before the paths built from them, and the paths before _files.
TestGame::TestGame(TestGameOptions chosen)
    : options(std::move(chosen)),
      _resources(resourcesWith(options.dataFiles, _root.path() + "/resources")),
      _documents(options.documents.empty() ? _root.path() + "/documents" : options.documents),
      _files(_resources, _documents, saveFiles::isDocumentName) {
    // Has to be written before the launch, so that the game finds a suspend time equal to the
    // current time of the clock.
    if (options.wasJustHere) {
        EXPECT_FALSE(
            engine::Preferences(_files).set("app", "suspendTime", std::to_string(_clock->now())));
    }
    launch();
}

TestGame::~TestGame() {
    kill();
}

engine::Engine& TestGame::engine() {
    return _application->engine();
}

// Goes through the save format: one entry of the saved record is changed and the whole record
// loaded back, which bypasses the usual ways of earning and spending. The panel values are then
// refreshed by hand.
void TestGame::setAmount(ResourceType type, double value) {
    MainResources& held = model()._mainResources;
    held.load(held.dataForSave().set(type.name(), value));
    model().updateGamePanelValues(false);
}

std::shared_ptr<GameObject> TestGame::give(ResourceType list, const ObjectData& entry) {
    auto object = model().objects.gameUnit(entry, list.name());
    // An unknown entry throws instead of returning null, so the test stops here and names the
    // entry.
    if (!object)
        throw std::invalid_argument("the catalogue lacks " + entry.toRecord().toJson());
    stock().objects(list).push_back(object);
    return object;
}

void TestGame::goTo(const SpacePosition& position) {
    model().events.space = position;
    // The model returns the position it settled on; a different one means that the requested place
    // was not accepted.
    EXPECT_EQ(model().updateGalaxy(), position) << "no such place";
}

void TestGame::run(Millis span) {
    engine().run(span);
}

void TestGame::suspend() {
    engine().system(SystemEvent::suspend);
}

void TestGame::resume() {
    engine().system(SystemEvent::resume);
}

// The suspend event comes before the exit event, and both before kill(), which sends the game no
// event of its own.
void TestGame::quit() {
    suspend();
    engine().system(SystemEvent::exit);
    kill();
}

// Does nothing without an application, so the destructor may follow quit() or an earlier kill().
// Problems are collected before the application goes.
void TestGame::kill() {
    if (!_application)
        return;
    for (const engine::Problem& problem : takeProblems())
        if (!isKnownGap(problem))
            ADD_FAILURE() << problem.describe();
    _application.reset();
}

void TestGame::launch() {
    // Call this after quit() or kill(): the assignment constructs the new application before it
    // destroys one that is still held. Opening the first screen implies an interface, even if the
    // options leave that off.
    _application = std::make_unique<Application>(
        engine::Environment{.clock = _clock,
                            .seed = options.seed,
                            .platform = options.platform,
                            .language = options.language,
                            .resourceDirectory = _resources,
                            .documentsDirectory = _documents},
        ApplicationOptions{.debugMode = options.debugMode,
                           .videoMode = options.videoMode,
                           .hasInterface = options.hasInterface || options.opensFirstScreen,
                           .opensFirstScreen = options.opensFirstScreen});
    engine::diagnostics().setQuiet(true);
    // Connected before the start event, so that results announced during the start are recorded
    // too.
    listenToResults();
    engine().system(SystemEvent::start);
    if (!options.startsGame)
        return;
    // Remembered from before the start, so that the soldiers depend on what the launch found.
    const bool isNew = model().isNewGame();
    model().startGame();
    if (isNew)
        model().addStartingSoldiers();
}

void TestGame::restart(Millis away) {
    quit();
    // The clock moves while no application exists, so the next launch sees the whole absence at
    // once.
    skip(away);
    launch();
}

Record TestGame::readSave(std::string_view name) const {
    return decodeRecord(_files.read(Directory::documents, name).value_or(""));
}

void TestGame::writeSave(std::string_view name, const Record& content) const {
    EXPECT_FALSE(_files.write(name, encodeRecord(content)));
}

std::vector<engine::Problem> TestGame::takeProblems() {
    auto problems = engine::diagnostics().problems();
    engine::diagnostics().clear();
    return problems;
}

void TestGame::listenToResults() {
    // Empties the lists in place. The connected lambdas keep references to these members, so the
    // lists must stay where they are while the game runs.
    announced = {};
    const auto record = [this](auto& signal, auto& list) {
        signal.connect(_listener, [&list](const auto& entry) { list.push_back(entry); });
    };
    ResultEvents& results = model().results;
    record(results.showBattleResult, announced.battleResults);
    record(results.showBattleViewResult, announced.battleViewResults);
    record(results.showResourceResult, announced.resourceResults);
    record(results.showAchievement, announced.achievements);
}

// GoogleTest finds these printers by the namespace of the argument, so they have to stay in the
// namespace of its type.
void PrintTo(const Resource& resource, std::ostream* out) {
    *out << resource.name() << ' ' << resource.value().text();
}

void PrintTo(const SpacePosition& position, std::ostream* out) {
    *out << position.toRecord().toJson();
}

} // namespace orbivane
