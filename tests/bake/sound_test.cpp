/*
 * Measures the baked sound files themselves, after decoding them to samples. The scene of the
 * sound holder supplies the names for each kind of sound, so a newly added sound is tested without
 * a change here. Levels are in decibels relative to full scale, and loops are judged by comparing
 * their end with their beginning. The last test checks single sounds against fixed times.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <span>

#include "bake/core/files.h"
#include "bake/sound/audio.h"
#include "support/folders.h"

namespace bake {
namespace {

Path soundFile(const std::string& name) { return pelvaro::bakedAssets() / "sounds" / (name + ".ogg"); }

Stereo decode(const std::string& name) {
    OggVorbis_File file;
    if (ov_fopen(soundFile(name).c_str(), &file) != 0) throw std::runtime_error("cannot decode " + name);
    EXPECT_EQ(ov_info(&file, -1)->rate, 44100) << name;
    Stereo sound;
    float** channels = nullptr;
    // At most 4096 samples per channel arrive at a time, and 0 marks the end of the file. The
    // buffers belong to the decoder and are only good until the next read, so their content is
    // copied.
    for (long count = 0; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
        for (std::size_t side = 0; side < sound.size(); ++side) {
            sound[side].insert(sound[side].end(), channels[side], channels[side] + count);
        }
    }
    ov_clear(&file);
    return sound;
}

// The sounds that the sound holder makes from one of its templates.
std::vector<std::string> soundsOf(const std::string& kind) {
    pugi::xml_document scene;
    scene.load_file((pelvaro::bakedAssets() / "scenes/common/sounds.xml").c_str());
    std::vector<std::string> names;
    for (const pugi::xpath_node& use :
         scene.select_nodes(("//use[@template='" + kind + " sound']").c_str())) {
        names.emplace_back(use.node().attribute("name").value());
    }
    // A scene that did not load or a misspelt kind gives no names, and the loops over them would
    // then pass without testing anything.
    EXPECT_FALSE(names.empty()) << kind;
    return names;
}

// Full scale, 1, is 0 dB, and half of it is about -6 dB. Silence gives minus infinity.
double decibels(double strength) { return 20 * std::log10(strength); }
double secondsOf(const Stereo& sound) { return static_cast<double>(sound[0].size()) / kSampleRate; }

double levelOf(std::span<const float> samples) {
    return decibels(rootMeanSquare(Samples(samples.begin(), samples.end())));
}

// A click is a sudden bend in the wave. This is the sharpest one in a stretch.
double sharpestBend(std::span<const float> samples) {
    float sharpest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
        // The second difference is 0 on a straight slope, such as 0.1, 0.2, 0.3, and 0.5 for a
        // jump such as 0, 0, 0.5.
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return sharpest;
}

void expectSeamless(const Stereo& sound) {
    // The two ends of a lossy file do not meet exactly. This much, 60 dB below full scale, is not heard.
    constexpr double kCodingError = 0.001;
    for (const Samples& channel : sound) {
        // The sound must last at least a quarter of a second, since a span does not check its
        // bounds.
        const std::span end = std::span(channel).last(sampleCount(0.25));
        const std::span beginning = std::span(channel).first(sampleCount(0.25));
        // Four samples give exactly the two bends that reach across the join. They may be as sharp
        // as the sound's own bends nearby, so a rough sound is not mistaken for a click.
        const std::array seam{end[end.size() - 2], end.back(), beginning[0], beginning[1]};
        EXPECT_LT(sharpestBend(seam), std::max(sharpestBend(end), sharpestBend(beginning)) + kCodingError);
        // A fade-out would leave the end far quieter than the whole; 12 dB is a quarter of the
        // amplitude.
        EXPECT_GT(levelOf(end), levelOf(channel) - 12);
        // No gap either: the very first moment already carries the sound of the last.
        EXPECT_GT(levelOf(beginning.first(sampleCount(0.002))), levelOf(end.last(sampleCount(0.002))) - 12);
    }
}

TEST(BakedSound, TheSoundHolderHasEveryFileOnceAndNoTwoAreAlike) {
    // A multiset keeps a name that the scene uses twice, so the comparison fails where a set would
    // hide it. The comparison also depends on filesBelow listing paths in sorted order.
    std::multiset<Path> named;
    for (const char* kind : {"theme", "engine", "effect"}) {
        for (const std::string& name : soundsOf(kind)) named.insert(soundFile(name));
    }
    const std::vector<Path> baked = filesBelow(pelvaro::bakedAssets() / "sounds");
    EXPECT_EQ(std::vector(named.begin(), named.end()), baked);

    std::set<std::string> contents;
    for (const Path& file : baked) EXPECT_TRUE(contents.insert(readFile(file)).second) << file;
}

TEST(BakedSound, ThemesAreLongEvenAndSeamless) {
    for (const std::string& name : soundsOf("theme")) {
        SCOPED_TRACE(name);
        const Stereo sound = decode(name);
        EXPECT_GE(secondsOf(sound), 30);
        EXPECT_LT(decibels(peakOf(sound)), -7);
        // Themes lie between -29 and -25 dB and engines between -35.5 and -29.5, so the ranges do
        // not overlap.
        EXPECT_NEAR(levelOf(sound[0]), -27, 2);
        EXPECT_NEAR(levelOf(sound[1]), -27, 2);
        expectSeamless(sound);
    }
}

TEST(BakedSound, EnginesAreUnderTheMusicAndSeamless) {
    for (const std::string& name : soundsOf("engine")) {
        SCOPED_TRACE(name);
        const Stereo sound = decode(name);
        EXPECT_LT(decibels(peakOf(sound)), -11);
        EXPECT_NEAR(levelOf(sound[0]), -32.5, 3);
        expectSeamless(sound);
    }
}

TEST(BakedSound, EffectsStandOutWithoutClippingAndEndInSilence) {
    // These two are excused from the loudness floor below, but not from the limits on their peak.
    const std::set<std::string> ticks{"chooseFlag", "counddownQuestion"};
    for (const std::string& name : soundsOf("effect")) {
        SCOPED_TRACE(name);
        const Stereo sound = decode(name);
        EXPECT_LT(decibels(peakOf(sound)), -4);
        EXPECT_GT(decibels(peakOf(sound)), -20);
        if (!ticks.contains(name)) {
            EXPECT_GT(decibels(loudnessOf(sound[0])), -25);
        }
        EXPECT_LT(std::abs(sound[0].back()), 0.003);
    }
}

TEST(BakedSound, EffectsKeepTimeWithTheGame) {
    EXPECT_LT(secondsOf(decode("chooseFlag")), 1.0 / 60);
    EXPECT_NEAR(secondsOf(decode("slotsRoll")), 2.4, 0.001);

    const auto levelAt = [](const Stereo& sound, double start, double length) {
        return levelOf(std::span(sound[0]).subspan(sampleCount(start), sampleCount(length)));
    };
    const Stereo clock = decode("counddownQuestion");
    // The stretch from 16 to 21 seconds reaches the very end, so a sound of another length must
    // stop the test here.
    ASSERT_NEAR(secondsOf(clock), 21, 0.001);
    EXPECT_GT(levelAt(clock, 16, 5), levelAt(clock, 0, 5) + 6);

    const Stereo beeps = decode("countDown");
    for (const double second : {1.0, 2.0}) {
        // For the first beep, 1.0 to 1.2 must be over 20 dB, ten times in amplitude, above 0.8 to
        // 1.0. A beep that starts early would raise the stretch before it and fail.
        EXPECT_GT(levelAt(beeps, second, 0.2), levelAt(beeps, second - 0.2, 0.2) + 20);
    }
}

}  // namespace
}  // namespace bake
