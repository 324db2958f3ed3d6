/*
 * Moves the running match between the game's static state and one stored text per key. Saving
 * builds a document and writes it; loading reads the text, checks its form and then restores it.
 * Each step works out the key afresh from the current mode, so the mode must be chosen before any
 * call.
 */
#include "state/auto_save.h"

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "state/game_controller.h"
#include "state/saved_match_document.h"

namespace vc {
namespace {

using GC = GameController;

bool Multiplayer() { return GC::PlayModeSelected == PlayMode::Multiplayer; }

}  // namespace

std::string AutoSave::GenerateFileName() {
  switch (GC::PlayModeSelected) {
    case PlayMode::QuickPlay: return "Exhibition";
    case PlayMode::T20Tournament: return "Tournament";
    case PlayMode::PremierLeague: return "Tour-PremierLeague";
    case PlayMode::WorldCup: return "Tour-WC";
    // The side is part of the key, so "SuperOverbat" and "SuperOverbowl" hold separate matches.
    case PlayMode::SuperOver: return "SuperOver" + GC::SuperOverMode;
    case PlayMode::SuperChase: return "SuperChase";
    case PlayMode::TestMatch: return "TestMatch";
    default: return "";
  }
}

void AutoSave::WriteFile(const std::string& output) { ProtectedPrefs::SetString(GenerateFileName(), output); }

std::string AutoSave::ReadFile() {
  std::string key = GenerateFileName();
  if (!ProtectedPrefs::HasKey(key)) return "";
  std::string text = ProtectedPrefs::GetString(key);
  // A damaged text is only reported as none here; it stays stored until overwritten or deleted.
  if (std::optional<ReadError> error = CheckSavedMatchDocument(text)) {
    Log::Warn("The saved match \"{}\" is damaged and counts as none: {}", key, error->message());
    return "";
  }
  return text;
}

void AutoSave::DeleteFile() {
  std::string key = GenerateFileName();
  if (ProtectedPrefs::HasKey(key)) ProtectedPrefs::DeleteKey(key);
}

void AutoSave::SaveInGameMatch() {
  if (Multiplayer()) return;
  std::string refund = std::to_string(ModeNumber(GC::PlayModeSelected)) + "Refund";
  if (ProtectedPrefs::HasKey(refund)) ProtectedPrefs::DeleteKey(refund);
  std::string document = BuildSavedMatchDocument();
  // Returning here leaves the previously stored match in place rather than replacing it with an
  // empty text.
  if (document.empty()) {
    Log::Error("The match is not saved: teams {} and {} are not both in the list of {}", GC::myTeamIndex,
               GC::opponentTeamIndex, GC::TeamList.size());
    return;
  }
  WriteFile(document);
}

bool AutoSave::LoadGame() {
  if (Multiplayer()) return false;
  std::string text = ReadFile();
  // No error means success, hence the negation. The multiplayer check above is needed because
  // ParseSavedMatch also returns no error in that mode, though it restores nothing.
  return !text.empty() && !ParseSavedMatch(text);
}

std::optional<ReadError> AutoSave::ParseSavedMatch(std::string_view result) {
  if (Multiplayer()) return std::nullopt;
  Log::Debug("Saved match {}: {}", GenerateFileName(), result);
  std::optional<ReadError> error = RestoreSavedMatchDocument(result);
  if (error) Log::Warn("The saved match \"{}\" is not restored: {}", GenerateFileName(), error->message());
  return error;
}

}  // namespace vc
