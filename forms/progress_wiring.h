#pragma once

class LessonsWindow;
class QWidget;
class TForm4;

namespace tonewick::progress {
class ProgressService;
}
namespace tonewick::settings {
class SettingsStore;
}

namespace tonewick::forms {

/// @brief Connects the drills to the record: each check goes into it, weighted draws ask it
/// for error rates, and when there is no record the learner is told once, in a box that
/// doesn't stop anything, with @p messageParent as its parent. Once the record is open, the
/// lesson progress kept in the settings moves into it (once ever) and the Lessons window
/// keeps its progress there; without a record it stays in @p settings.
void connectProgress(TForm4& form4, LessonsWindow& lessons, progress::ProgressService& service,
                     const settings::SettingsStore& settings, QWidget* messageParent);

/// @brief A write the disk refused, or one that is lost, is told in a box that doesn't stop
/// anything, over the window that made it (@p messageParent when none is known); held writes
/// once until they are stored.
void tellUnstoredWrites(progress::ProgressService& service, QWidget* messageParent);

} // namespace tonewick::forms
