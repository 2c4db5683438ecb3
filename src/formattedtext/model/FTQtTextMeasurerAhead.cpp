// Measuring ahead of a composition on several threads. A thread that
// shapes text in a face maps and reads that face's font file itself (Qt's
// fonts belong to one thread each): composing threads that each met every
// face mapped every font file once per thread. Here each face is shaped by
// one thread, or a face with much more text than a thread's share by a few,
// each a slice of its pieces, a batch of new pieces at a time laid out
// together (threads shaping at once mostly wait on Qt's font lock, which
// each shaping takes: a batch takes it once); the threads that then compose
// find every piece and joint remembered and shape nothing. The slices go to
// whichever thread is free, the largest first, and a thread walks only the
// runs of its slice's face, listed once by the calling thread: on a busy
// machine a thread that hardly runs holds up one slice, not a fixed share.
#include "formattedtext/model/FTQtTextMeasurer.h"

#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTTextPieces.h"
#include "formattedtext/model/FTThreads.h"
#include "framework/gfx/ShapedPieces.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <map>
#include <numeric>
#include <utility>
#include <unordered_set>
#include <vector>

struct FTQtTextMeasurer::Shaper
{
    // A slice of a face's pieces, cut by their hash into `slices`: the
    // thread with the first slice measures the face's joints and the ascent
    // and height of its fonts.
    struct Slice
    {
        uint32_t face, slice, slices;
        double work;
        bool owns(uint32_t hash) const { return hash % slices == slice; }
    };
    // A run of the letter and its font.
    struct Run
    {
        const FontEntry* entry;
        const FTCompactText* text;
    };
    // What the threads share, read-only but for the next slice to take.
    struct Work
    {
        std::vector<Slice> slices;
        std::atomic<size_t> next{0};
        // By face number.
        std::vector<std::vector<Run>> runs;
        std::vector<std::vector<FontEntry*>> unmeasured;
    };
    // The pieces of a face met and not yet measured, measured together a
    // batch at a time: shaping a piece alone costs Qt and HarfBuzz about
    // what a line does, and each shaping takes Qt's font lock once.
    struct Batch
    {
        static constexpr size_t Size = 64;
        const FontEntry* entry = nullptr;
        std::vector<QString> texts;
        std::vector<uint32_t> hashes;
    };
    std::unordered_map<uint32_t, Batch> batches;
    // What it measured, taken into the table by the calling thread once
    // every thread is done: threads adding to one table as they went queued
    // on its locks, and a thread made to wait loses its core on a busy
    // machine.
    struct Measured
    {
        uint32_t hash, face;
        QString piece;
        double width;
    };
    std::vector<Measured> measured;
    // The pieces of each of its faces it has met, by hash alone: eight
    // bytes a piece, where the table holds 24 (the other of two pieces of
    // one face and one hash is left to the composing thread that meets it,
    // which measures what it finds missing).
    struct Met
    {
        std::vector<uint64_t> cells = std::vector<uint64_t>(1024);
        size_t count = 0;
        // False when met before.
        bool add(uint32_t face, uint32_t hash)
        {
            if (2 * (count + 1) > cells.size()) {
                std::vector<uint64_t> old(2 * cells.size());
                old.swap(cells);
                count = 0;
                for (uint64_t key : old)
                    if (key != 0)
                        place(key);
            }
            return place((uint64_t(face) + 1) << 32 | hash);
        }
        bool place(uint64_t key)
        {
            const size_t mask = cells.size() - 1;
            for (size_t i = size_t((key * 0x9E3779B97F4A7C15ull) >> 40) & mask;; i = (i + 1) & mask) {
                if (cells[i] == key)
                    return false;
                if (cells[i] == 0) {
                    cells[i] = key;
                    ++count;
                    return true;
                }
            }
        }
    };
    Met met;
    std::map<std::pair<uint32_t, uint64_t>, double> joints;
    // The characters its joints met, by face number.
    std::unordered_map<uint32_t, CharacterAdvances> characters;
    struct Metrics
    {
        FontEntry* entry;
        double ascent, height;
    };
    std::vector<Metrics> metrics;
    // Its fonts, by face number: made, used and let go on its thread.
    std::unordered_map<uint32_t, SurfaceFont> fonts;
    std::exception_ptr failure;

    const SurfaceFont& fontFor(const FontEntry& e)
    {
        const FontKey& key = *e.key;
        return fonts.try_emplace(e.face->number, key.face.family, key.size, key.face.bold, key.face.italic)
            .first->second;
    }
    void measure(Batch& batch)
    {
        if (batch.texts.empty())
            return;
        const SurfaceFont& font = fontFor(*batch.entry);
        const std::vector<QStringView> views(batch.texts.begin(), batch.texts.end());
        const std::vector<std::optional<qint64>> together = ShapedPieces::Advances(font, views);
        const uint32_t face = batch.entry->face->number;
        for (size_t i = 0; i < views.size(); ++i) {
            const double width = together[i] ? double(*together[i]) / 64 : font.Advance(views[i]);
            measured.push_back(Measured{batch.hashes[i], face, std::move(batch.texts[i]), width});
        }
        batch.texts.clear();
        batch.hashes.clear();
    }
    Work* work = nullptr;
    // Takes the next slice until none is left.
    void run(const FTQtTextMeasurer& measurer)
    {
        try {
            for (size_t i = work->next++; i < work->slices.size(); i = work->next++)
                measurer.shapeAhead(*this, i);
        } catch (...) {
            failure = std::current_exception();
            work->next = work->slices.size();
        }
        fonts.clear();
    }
};

void FTQtTextMeasurer::shapeAhead(Shaper& shaper, size_t index) const
{
    const Shaper::Work& work = *shaper.work;
    const Shaper::Slice& slice = work.slices[index];
    const bool joints = slice.slice == 0;
    if (joints)
        for (FontEntry* e : work.unmeasured[slice.face]) {
            const FontKey& key = *e->key;
            const SurfaceFont font(key.face.family, key.size, key.face.bold, key.face.italic);
            shaper.metrics.push_back(Shaper::Metrics{e, font.Ascent(), font.Height()});
        }
    Shaper::Batch& batch = shaper.batches[slice.face];
    // The joints of a blank and a Latin-1 character met in this slice.
    std::array<bool, 256> afterBlankMet{};
    for (const Shaper::Run& run : work.runs[slice.face]) {
        const FontEntry& e = *run.entry;
        const Face& face = *e.face;
        batch.entry = &e;
        auto piece = [&](QStringView piece) {
            const uint32_t hash = FTPieceWidths::hashOf(piece);
            if (!slice.owns(hash) || !shaper.met.add(face.number, hash)
                || lookUpIn(pieceWidths, beginningWidths, face.number, piece, hash, Kind::Piece))
                return;
            batch.texts.emplace_back(piece.toString());
            batch.hashes.push_back(hash);
            if (batch.texts.size() >= Shaper::Batch::Size)
                shaper.measure(batch);
        };
        auto joint = [&](char32_t before, char32_t at) {
            const uint64_t key = (uint64_t(before) << 32) | at;
            if (before == U' ' && at < face.afterBlank.size()) {
                // Nearly every joint: met again at every other piece.
                if (std::exchange(afterBlankMet[at], true) || !std::isnan(face.afterBlank[at]))
                    return;
            } else if (face.joints.count(key) > 0 || shaper.joints.count({face.number, key}) > 0) {
                return;
            }
            shaper.joints.emplace(std::pair(face.number, key),
                                  measuredJoint(shaper.fontFor(e), before, at, shaper.characters[face.number]));
        };
        const QString string = run.text->toQString();
        FTTextPieces::Cutter cutter(string);
        FTTextPieces::Cutter::Cut cut;
        while (cutter.next(cut)) {
            piece(cut.piece);
            if (joints && cut.joined)
                joint(cut.before, cut.at);
            // A word's letters alone are its piece less its blanks and the
            // joint of its last letter with the first of them, where a line
            // ends (PieceBeginnings::endAtWord).
            qsizetype letters = cut.piece.size();
            while (letters > 0 && cut.piece[letters - 1] == u' ')
                --letters;
            if (letters == 0 || letters == cut.piece.size())
                continue;
            piece(cut.piece.mid(letters));
            if (joints)
                joint(FTCodePoints::lastCharacter(cut.piece.first(letters)), U' ');
        }
    }
    shaper.measure(batch);
}

unsigned FTQtTextMeasurer::measureAhead(const Texts& texts, unsigned threads)
{
    if (threads < 2)
        return threads;
    // How much text each face has, and the fonts whose ascent and height
    // are not known yet: each face's are asked of Qt by the thread that
    // shapes it, so that no other thread maps a font file for them. And every
    // eighth text's pieces looked up: a letter whose words are nearly all
    // known (laid out again) is not worth the threads' walk. Nor is one
    // whose new words are few beside its length (one that repeats itself,
    // met for the first time): each thread walks the whole text of its
    // faces for a few words, or the composing threads all shape the same
    // words at once and wait on one another for Qt's font lock, either
    // slower than this thread alone shaping each once as it meets it.
    std::vector<size_t> sizes;
    Shaper::Work work;
    std::vector<std::vector<FontEntry*>>& unmeasured = work.unmeasured;
    std::unordered_set<const FontEntry*> listed;
    size_t counted = 0, sampled = 0, unknown = 0;
    // The new pieces sampled, each once.
    Shaper::Met fresh;
    texts([&](const FTTextFont& font, const FTCompactText& text) {
        FontEntry& e = entry(font);
        const uint32_t number = e.face->number;
        if (sizes.size() <= number) {
            sizes.resize(number + 1);
            unmeasured.resize(number + 1);
            work.runs.resize(number + 1);
        }
        sizes[number] += text.size() + 1;
        work.runs[number].push_back(Shaper::Run{&e, &text});
        if ((std::isnan(e.ascent) || std::isnan(e.height)) && listed.insert(&e).second)
            unmeasured[number].push_back(&e);
        if (counted++ % 8 != 0)
            return;
        const QString string = text.toQString();
        FTTextPieces::Cutter cutter(string);
        FTTextPieces::Cutter::Cut cut;
        while (cutter.next(cut)) {
            ++sampled;
            const uint32_t hash = FTPieceWidths::hashOf(cut.piece);
            if (!lookUpIn(pieceWidths, beginningWidths, number, cut.piece, hash, Kind::Piece)) {
                ++unknown;
                fresh.add(number, hash);
            }
        }
    });
    if (unknown * 50 < sampled) {
        for (const auto& fonts : unmeasured)
            for (FontEntry* e : fonts) {
                e->ascent = fontOf(*e).Ascent();
                e->height = fontOf(*e).Height();
            }
        return threads;
    }
    // A letter of varied text meets a piece it has not met before in about
    // every other one sampled, one that repeats itself in one in ten.
    if (fresh.count * 5 < sampled)
        return 1;
    // The faces are taken largest first; a face with more than a thread's
    // share is cut into slices of about a share (not one a little over it:
    // each slice's thread maps the face's font and walks all its text). A
    // face's work is the pieces it has not met yet, which grow more slowly
    // than its text (most words recur).
    std::vector<double> faceWork(sizes.size());
    for (size_t f = 0; f < sizes.size(); ++f)
        faceWork[f] = std::pow(double(sizes[f]), 0.7);
    const double share = std::accumulate(faceWork.begin(), faceWork.end(), 0.0) / threads;
    std::vector<Shaper::Slice>& slices = work.slices;
    for (uint32_t f = 0; f < sizes.size(); ++f) {
        const auto count = uint32_t(std::clamp(std::ceil(faceWork[f] / share - 0.25), 1.0, double(threads)));
        for (uint32_t s = 0; sizes[f] > 0 && s < count; ++s)
            slices.push_back(Shaper::Slice{f, s, count, faceWork[f] / count});
    }
    std::stable_sort(slices.begin(), slices.end(),
                     [](const Shaper::Slice& a, const Shaper::Slice& b) { return a.work > b.work; });
    // The slices are shaped on threads made for them and on this one, which
    // would otherwise only wait (and on a machine whose cores are all busy
    // wait for threads that hardly run); it draws the letter in the same
    // faces anyway.
    std::vector<Shaper> shapers(threads);
    for (Shaper& shaper : shapers)
        shaper.work = &work;
    FTThreads::runEach(shapers.size(), [&](size_t i) { shapers[i].run(*this); }, FTThreads::Caller::RunsTheLast);
    // Taken in as the composing threads will look them up.
    FTPieceWidths measured;
    for (Shaper& shaper : shapers) {
        for (const Shaper::Measured& m : shaper.measured)
            measured.add(m.hash, m.face, m.piece, m.width);
        shaper.measured = {};
    }
    pieceWidths.take(std::move(measured), memoryFor(Kind::Piece));
    std::unordered_map<uint32_t, Face*> byNumber;
    for (auto& [key, face] : faces)
        byNumber.emplace(face.number, &face);
    for (Shaper& shaper : shapers) {
        if (shaper.failure)
            std::rethrow_exception(shaper.failure);
        for (const Shaper::Metrics& m : shaper.metrics) {
            m.entry->ascent = m.ascent;
            m.entry->height = m.height;
        }
        for (const auto& [key, width] : shaper.joints) {
            Face& face = *byNumber.at(key.first);
            const auto before = char32_t(key.second >> 32), at = char32_t(key.second);
            if (before == U' ' && at < face.afterBlank.size())
                face.afterBlank[at] = width;
            else
                face.joints.emplace(key.second, width);
        }
    }
    return threads;
}
