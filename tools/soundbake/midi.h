#pragma once
// Pieces of music written as data, and the standard MIDI file they become.
//
// A piece is JSON: {"tempo": beats a minute, "beats": its length (the loop's length when it loops),
// "phrases": {name: notes}, "parts": [...]}. A part has "channel" (0..15; 9 is the drum kit), "program"
// (General MIDI, 0..127), optional "volume", "pan", "reverb" (0..127) and either "notes" (a text or a list
// of texts) or, for drums, "grid": {key: steps} with "steps" a bar (16 to a bar unless given) and "repeat".
// Notes are tokens "pitch:beats[:velocity]": a pitch is a name with octave (C4 is 60, F#3, Bb2), a key
// number, several joined by "+" (a chord) or "r" (a rest); "$name" stands for a phrase. In a grid step,
// "x" is a hit at velocity 110, "o" a soft one at 70, anything else nothing.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vc::bake {

// The bytes of a type-0 MIDI file of the piece, followed by `tailBeats` of silence so that releases and
// reverb are rendered. Empty, with the reason in `error`, when the piece is malformed.
std::optional<std::string> PieceToMidi(const nlohmann::json& piece, double tailBeats, std::string& error);

}  // namespace vc::bake
