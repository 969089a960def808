// RES/a0.wav .. RES/a40.wav: the sounds, synthesised from the tune sources
// assets/sounds/a<N>.txt.
//
// A source is a list of lines (a line whose first word starts with '#' is a
// comment):
//   rate 22050 | bits 8|16 | bpm 120 | loop yes|no | gain 0.8
//   track WAVE VOLUME [attack=MS] [decay=MS] [release=MS] [slide=SEMITONES] [duty=F]
//   notes TOKEN ...        (the notes of the last track, in order)
// WAVE is sine, square, triangle, saw or noise. A token is NOTE:BEATS, where
// NOTE is a pitch (C4, F#5, Bb3), several pitches joined by '+' (a chord),
// '-' (a rest) or 'x' (unpitched noise). Each note ramps up over the attack,
// fades with the decay time constant (0: holds), glides by 'slide' semitones
// over its length and fades out over the release after it.
//
// A looping sound is exactly as long as its longest track, and whatever
// rings past its end is mixed into its start, so the loop joins without a
// click. A sound played once lasts until its last release has faded.
#include "tools/compiler/generator.h"
#include "tools/writers/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

constexpr int SOUND_FILES = 41;
constexpr double PI = 3.14159265358979323846;

enum WAVE { WAVE_SINE, WAVE_SQUARE, WAVE_TRIANGLE, WAVE_SAW, WAVE_NOISE };

struct NOTE {
    std::vector<double> freqs; // empty: a rest; 0: unpitched noise
    double beats = 0;
};

struct TRACK {
    WAVE wave = WAVE_SINE;
    double volume = 0.5;
    double attackMs = 5;
    double decayMs = 0;
    double releaseMs = 30;
    double slide = 0;
    double duty = 0.5;
    std::vector<NOTE> notes;
};

struct TUNE {
    u32 rate = 22050;
    int bits = 16;
    double bpm = 120;
    bool loop = false;
    double gain = 0.8;
    std::vector<TRACK> tracks;
};

bool parsePitch(const std::string& s, double* freq) {
    if (s == "x") {
        *freq = 0;
        return true;
    }
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (s.empty() || s[0] < 'A' || s[0] > 'G') return false;
    int semi = base[s[0] - 'A'];
    size_t i = 1;
    if (i < s.size() && s[i] == '#') semi++, i++;
    else if (i < s.size() && s[i] == 'b') semi--, i++;
    if (i >= s.size()) return false;
    char* end = nullptr;
    const long octave = std::strtol(s.c_str() + i, &end, 10);
    if (*end || octave < 0 || octave > 9) return false;
    const int midi = int(12 * (octave + 1)) + semi;
    *freq = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

bool parseNote(const std::string& token, NOTE* note) {
    const size_t colon = token.find(':');
    if (colon == std::string::npos) return false;
    char* end = nullptr;
    note->beats = std::strtod(token.c_str() + colon + 1, &end);
    if (*end || !(note->beats > 0)) return false;
    const std::string pitches = token.substr(0, colon);
    if (pitches == "-") return true;
    std::stringstream ss(pitches);
    std::string p;
    while (std::getline(ss, p, '+')) {
        double f = 0;
        if (!parsePitch(p, &f)) return false;
        note->freqs.push_back(f);
    }
    return !note->freqs.empty();
}

bool parseTrack(std::istringstream& in, TRACK* t) {
    std::string wave;
    in >> wave >> t->volume;
    if (wave == "sine") t->wave = WAVE_SINE;
    else if (wave == "square") t->wave = WAVE_SQUARE;
    else if (wave == "triangle") t->wave = WAVE_TRIANGLE;
    else if (wave == "saw") t->wave = WAVE_SAW;
    else if (wave == "noise") t->wave = WAVE_NOISE;
    else return false;
    if (!in) return false;
    std::string opt;
    while (in >> opt) {
        const size_t eq = opt.find('=');
        if (eq == std::string::npos) return false;
        const std::string key = opt.substr(0, eq);
        char* end = nullptr;
        const double v = std::strtod(opt.c_str() + eq + 1, &end);
        if (*end) return false;
        if (key == "attack") t->attackMs = v;
        else if (key == "decay") t->decayMs = v;
        else if (key == "release") t->releaseMs = v;
        else if (key == "slide") t->slide = v;
        else if (key == "duty") t->duty = v;
        else return false;
    }
    return t->attackMs >= 0 && t->decayMs >= 0 && t->releaseMs >= 1;
}

bool parseTune(const std::string& text, TUNE* tune, std::string* err) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream in(line);
        std::string key;
        if (!(in >> key) || key[0] == '#') continue; // a blank line or a comment
        bool ok = true;
        if (key == "rate") ok = bool(in >> tune->rate) && tune->rate >= 8000 && tune->rate <= 48000;
        else if (key == "bits") ok = bool(in >> tune->bits) && (tune->bits == 8 || tune->bits == 16);
        else if (key == "bpm") ok = bool(in >> tune->bpm) && tune->bpm > 0;
        else if (key == "gain") ok = bool(in >> tune->gain) && tune->gain > 0 && tune->gain <= 1;
        else if (key == "loop") {
            std::string v;
            ok = bool(in >> v) && (v == "yes" || v == "no");
            tune->loop = v == "yes";
        } else if (key == "track") {
            tune->tracks.emplace_back();
            ok = parseTrack(in, &tune->tracks.back());
        } else if (key == "notes") {
            ok = !tune->tracks.empty();
            std::string token;
            while (ok && in >> token) {
                NOTE n;
                ok = parseNote(token, &n);
                if (ok) tune->tracks.back().notes.push_back(n);
            }
        } else ok = false;
        if (!ok) {
            *err = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
    }
    if (tune->tracks.empty()) {
        *err = "no track";
        return false;
    }
    return true;
}

struct NOISE {
    u32 state = 0x12345678u;
    double next() {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1 << 23) - 1.0;
    }
};

double oscillate(const TRACK& t, double phase, double* held, NOISE* noise, bool newCycle) {
    const double frac = phase - std::floor(phase);
    switch (t.wave) {
    case WAVE_SINE: return std::sin(2 * PI * frac);
    case WAVE_SQUARE: return frac < t.duty ? 1.0 : -1.0;
    case WAVE_TRIANGLE: return 4 * std::fabs(frac - 0.5) - 1;
    case WAVE_SAW: return 2 * frac - 1;
    case WAVE_NOISE:
        if (newCycle) *held = noise->next();
        return *held;
    }
    return 0;
}

// Adds one note of a track at sample 'start', 'length' samples long (plus
// its release), into 'mix'; a looping mix wraps.
void renderNote(const TUNE& tune, const TRACK& t, const NOTE& n, size_t start, size_t length, std::vector<double>* mix,
                NOISE* noise) {
    const double rate = tune.rate;
    const size_t attack = size_t(t.attackMs * rate / 1000);
    const size_t release = std::max<size_t>(1, size_t(t.releaseMs * rate / 1000));
    const double decay = t.decayMs * rate / 1000;
    const size_t total = length + release;
    if (!tune.loop && mix->size() < start + total) mix->resize(start + total, 0.0);
    const double voices = double(n.freqs.size());
    for (double f0 : n.freqs) {
        double phase = 0, held = 0;
        double level = 0; // the envelope reached at the note's end
        for (size_t i = 0; i < total; ++i) {
            double env;
            if (i < length) {
                env = attack ? std::min(1.0, double(i) / double(attack)) : 1.0;
                if (decay > 0) env *= std::exp(-double(i) / decay);
                level = env;
            } else {
                env = level * (1.0 - double(i - length) / double(release));
            }
            const double along = length ? std::min(1.0, double(i) / double(length)) : 1.0;
            bool newCycle;
            if (f0 > 0) {
                const double f = f0 * std::pow(2.0, t.slide * along / 12.0);
                const double before = phase;
                phase += f / rate;
                newCycle = std::floor(phase) != std::floor(before) || i == 0;
            } else {
                newCycle = true; // unpitched noise: a new value every sample
            }
            const double s = oscillate(t, phase, &held, noise, newCycle) * env * t.volume / voices;
            const size_t at = start + i;
            if (tune.loop) (*mix)[at % mix->size()] += s;
            else (*mix)[at] += s;
        }
    }
}

std::vector<double> renderTune(const TUNE& tune) {
    const double perBeat = tune.rate * 60.0 / tune.bpm;
    double longest = 0;
    for (const TRACK& t : tune.tracks) {
        double beats = 0;
        for (const NOTE& n : t.notes) beats += n.beats;
        longest = std::max(longest, beats);
    }
    std::vector<double> mix;
    if (tune.loop) mix.assign(std::max<size_t>(1, size_t(std::llround(longest * perBeat))), 0.0);
    NOISE noise;
    for (const TRACK& t : tune.tracks) {
        double beat = 0;
        for (const NOTE& n : t.notes) {
            const size_t start = size_t(std::llround(beat * perBeat));
            const size_t end = size_t(std::llround((beat + n.beats) * perBeat));
            beat += n.beats;
            if (!n.freqs.empty()) renderNote(tune, t, n, start, end - start, &mix, &noise);
        }
    }
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::fabs(s));
    if (peak > 0)
        for (double& s : mix) s *= tune.gain / peak;
    return mix;
}

std::vector<u8> encode(const TUNE& tune, const std::vector<double>& mix) {
    if (tune.bits == 8) {
        std::vector<u8> samples(mix.size());
        for (size_t i = 0; i < mix.size(); ++i) samples[i] = u8(std::lround(128 + std::clamp(mix[i], -1.0, 1.0) * 127));
        return wavWrite8(tune.rate, 1, samples);
    }
    std::vector<s16> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) samples[i] = s16(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32767));
    return wavWrite16(tune.rate, 1, samples);
}

bool genSounds(const GENCONTEXT& ctx) {
    bool ok = true;
    for (int n = 0; n < SOUND_FILES; ++n) {
        const std::string source = ctx.assetsDir + "/sounds/a" + std::to_string(n) + ".txt";
        std::vector<uint8_t> bytes;
        TUNE tune;
        std::string err;
        if (!genReadFile(source, &bytes)) err = "missing";
        else if (parseTune(std::string(bytes.begin(), bytes.end()), &tune, &err)) err.clear();
        if (!err.empty()) {
            std::fprintf(stderr, "glimbo-data: %s: %s\n", source.c_str(), err.c_str());
            ok = false;
            continue;
        }
        const std::string out = ctx.outDir + "/a" + std::to_string(n) + ".wav";
        if (!genWriteFile(out, encode(tune, renderTune(tune)))) ok = false;
    }
    return ok;
}

} // namespace

GLIMBO_GENERATOR("sounds", genSounds);
