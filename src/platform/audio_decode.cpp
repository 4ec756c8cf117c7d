// The decoders of sound effects: libsndfile reading from memory, SDL2's WAV reader and conversion,
// SDL2_mixer's loaders, and our own conversion where it gives SDL's samples.
#include "platform/audio_decode.h"

#include "platform/audio_api.h"
#include "platform/audio_convert.h"
#include "platform/audio_pcm.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace platform::audio_detail {

namespace {

// SDL counts buffer lengths in int. A file whose conversion would not fit (a sample rate of a few
// hertz asks for tens of thousands of times its own length) is unreadable, not a buffer overrun.
bool conversionFits(std::int64_t bytes, int lenMult)
{
    return bytes > 0 && lenMult > 0 && bytes * lenMult <= std::numeric_limits<int>::max();
}

// libsndfile reading a file's bytes from memory.
struct MemoryFile {
    const QByteArray* bytes = nullptr;
    sf_count_t at = 0;
};

sf_count_t memoryLength(void* user) { return static_cast<MemoryFile*>(user)->bytes->size(); }

sf_count_t memorySeek(sf_count_t offset, int whence, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t size = f->bytes->size();
    const sf_count_t base = whence == SEEK_CUR ? f->at : whence == SEEK_END ? size : 0;
    f->at = std::clamp<sf_count_t>(base + offset, 0, size);
    return f->at;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(f->bytes->size() - f->at, 0, std::max<sf_count_t>(count, 0));
    std::memcpy(out, f->bytes->constData() + f->at, static_cast<std::size_t>(n));
    f->at += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->at; }

SNDFILE* openWithSndfile(MemoryFile& memory, SF_INFO& info)
{
    static SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    info = SF_INFO{};
    return audioApi().sf_open_virtual(&io, SFM_READ, &info, &memory);
}

// The bytes a sound of so many frames at a rate takes in the device's format.
double convertedBytes(std::int64_t frames, int rate, const DeviceFormat& device)
{
    const double converted = double(frames) * device.freq / std::max(rate, 1);
    return converted * device.channels * (SDL_AUDIO_BITSIZE(device.format) / 8);
}

double convertedBytes(const SF_INFO& info, const DeviceFormat& device)
{
    return convertedBytes(info.frames, info.samplerate, device);
}

// SDL converts through 32-bit floats in a buffer several times the sound's converted length, and
// keeps all of it: the buffer is cut to the samples it holds (the cache counts those bytes only).
Uint8* shrunk(Uint8* buffer, std::size_t bytes)
{
    Uint8* const smaller = static_cast<Uint8*>(std::realloc(buffer, std::max<std::size_t>(bytes, 1)));
    return smaller ? smaller : buffer; // a failed realloc leaves the buffer as it was
}

// SDL's conversion of the samples (whole units of unit bytes only, as SDL2_mixer cuts them) to the
// device's format, in a buffer of our own; null when SDL2 is missing or cannot convert them.
Uint8* convertWithSdl(const void* samples, std::size_t bytes, std::size_t unit, const SDL_AudioSpec& from,
                      const DeviceFormat& device, std::size_t& outBytes)
{
    if (!loadAudioApi(AudioLibrary::Sdl))
        return nullptr; // that one sound stays silent
    const AudioApi& api = audioApi();
    SDL_AudioCVT cvt;
    const int needed = api.SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, device.format,
                                             static_cast<Uint8>(device.channels), device.freq);
    const std::size_t length = bytes - bytes % std::max<std::size_t>(unit, 1);
    if (needed < 0 || !conversionFits(static_cast<std::int64_t>(length), cvt.len_mult))
        return nullptr;
    cvt.len = static_cast<int>(length);
    cvt.buf = static_cast<Uint8*>(std::calloc(static_cast<std::size_t>(cvt.len) * cvt.len_mult, 1));
    if (!cvt.buf)
        return nullptr;
    std::memcpy(cvt.buf, samples, length);
    if (api.SDL_ConvertAudio(&cvt) != 0) {
        std::free(cvt.buf);
        return nullptr;
    }
    outBytes = static_cast<std::size_t>(cvt.len_cvt);
    return shrunk(cvt.buf, outBytes);
}

// Samples in the device's format, by our code where it gives SDL's samples, else by SDL's.
DecodedSound converted(const void* samples, std::size_t bytes, const SDL_AudioSpec& from, const DeviceFormat& device)
{
    DecodedSound sound;
    const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(from.format) / 8) * from.channels;
    if (convertsHere(from.format, from.channels, from.freq, device))
        sound.buffer = convertHere(samples, bytes, from.format, from.channels, sound.bytes);
    else
        sound.buffer = convertWithSdl(samples, bytes, frameBytes, from, device, sound.bytes);
    if (!sound.buffer)
        return DecodedSound{};
    return sound;
}

// The samples of a plain 16-bit PCM file, converted: what libsndfile reads of it, read here.
DecodedSound decodePlain(const QByteArray& bytes, const PlainPcm& layout, const DeviceFormat& device)
{
    if (layout.frames <= 0 || convertedBytes(layout.frames, layout.rate, device) > SoundCache::kMaxDecodedBytes)
        return DecodedSound{};
    const std::vector<std::int16_t> samples = plainPcm16Samples(bytes, layout);
    SDL_AudioSpec from{};
    from.format = AUDIO_S16SYS;
    from.channels = static_cast<Uint8>(layout.channels);
    from.freq = layout.rate;
    return converted(samples.data(), samples.size() * sizeof(std::int16_t), from, device);
}

// libsndfile's 16-bit samples of the file, converted; nothing when it cannot read them. A plain
// 16-bit PCM file is read here, without the library.
DecodedSound decodeWithSndfile(const QByteArray& bytes, const DeviceFormat& device)
{
    if (const std::optional<PlainPcm> plain = plainPcm16(bytes))
        return decodePlain(bytes, *plain, device);
    if (!loadAudioApi(AudioLibrary::Sndfile))
        return DecodedSound{};
    const AudioApi& api = audioApi();
    MemoryFile memory{&bytes};
    SF_INFO info;
    SNDFILE* file = openWithSndfile(memory, info);
    if (!file)
        return DecodedSound{};
    DecodedSound sound;
    if (info.frames > 0 && info.channels > 0 && info.channels <= 8 && info.samplerate > 0
        && convertedBytes(info, device) <= SoundCache::kMaxDecodedBytes) {
        // A header may claim more frames than the file holds: no more than its bytes can carry.
        const sf_count_t frames = std::min<sf_count_t>(info.frames, bytes.size());
        std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * info.channels);
        const sf_count_t got = api.sf_readf_short(file, samples.data(), frames);
        SDL_AudioSpec from{};
        from.format = AUDIO_S16SYS;
        from.channels = static_cast<Uint8>(info.channels);
        from.freq = info.samplerate;
        if (got > 0)
            sound = converted(samples.data(), static_cast<std::size_t>(got * info.channels) * sizeof(std::int16_t),
                              from, device);
    }
    api.sf_close(file);
    return sound;
}

bool startsWith(const QByteArray& bytes, const char* magic) { return bytes.startsWith(QByteArray::fromRawData(magic, 4)); }

// Where libsndfile's reading of a RIFF WAV gives what SDL2 reads: 16-bit or 8-bit samples (read as
// 16-bit, which SDL turns into the same floats), mono or 16-bit stereo, at the device's rate. An
// 8-bit stereo file at that rate is the one SDL leaves 8-bit to convert differently.
bool sndfileReadsAsSdl(const SF_INFO& info, const DeviceFormat& device)
{
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    const bool pcm16 = subtype == SF_FORMAT_PCM_16;
    return (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV && (info.format & SF_FORMAT_ENDMASK) == 0
           && (pcm16 || subtype == SF_FORMAT_PCM_U8) && (info.channels == 1 || (info.channels == 2 && pcm16))
           && convertsHere(AUDIO_S16SYS, info.channels, info.samplerate, device);
}

// A RIFF WAV the way SDL2_mixer reads one: SDL_LoadWAV_RW, then SDL's conversion unless it is in
// the device's format already. Nothing when SDL2 cannot read it (or is missing).
DecodedSound decodeWavWithSdl(const QByteArray& bytes, const DeviceFormat& device)
{
    if (!loadAudioApi(AudioLibrary::Sdl))
        return DecodedSound{};
    const AudioApi& api = audioApi();
    SDL_RWops* rw = api.SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!rw || !api.SDL_LoadWAV_RW(rw, 1, &spec, &samples, &length))
        return DecodedSound{};
    DecodedSound sound;
    if (spec.format == device.format && spec.channels == device.channels && spec.freq == device.freq) {
        sound.buffer = static_cast<Uint8*>(std::malloc(std::max<Uint32>(length, 1)));
        if (sound.buffer) {
            std::memcpy(sound.buffer, samples, length);
            sound.bytes = length;
        }
    } else {
        // SDL2_mixer cuts the samples to whole frames of a power-of-two size (mask, not modulo).
        const std::size_t frame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
        const std::size_t whole = length & ~static_cast<std::size_t>(frame - 1);
        sound = converted(samples, whole, spec, device);
    }
    api.SDL_FreeWAV(samples);
    if (!sound.buffer || sound.bytes > static_cast<std::size_t>(SoundCache::kMaxDecodedBytes)) {
        std::free(sound.buffer);
        return DecodedSound{};
    }
    return sound;
}

// SDL2_mixer's own decoding (WAV and the other kinds it reads), from memory.
Mix_Chunk* loadWithMixer(const QByteArray& bytes)
{
    const AudioApi& api = audioApi();
    SDL_RWops* rw = api.SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    if (!rw)
        return nullptr;
    Mix_Chunk* chunk = api.Mix_LoadWAV_RW(rw, 1);
    if (chunk && chunk->alen > SoundCache::kMaxDecodedBytes) {
        api.Mix_FreeChunk(chunk);
        return nullptr;
    }
    if (chunk && chunk->allocated) {
        // The mixer frees abuf with SDL_free: cut with SDL's own realloc.
        Uint8* const smaller = static_cast<Uint8*>(api.SDL_realloc(chunk->abuf, std::max<Uint32>(chunk->alen, 1)));
        if (smaller)
            chunk->abuf = smaller;
    }
    return chunk;
}

} // namespace

bool tooLongOnceConverted(const QByteArray& bytes, const DeviceFormat& device)
{
    if (const std::optional<PlainPcm> plain = plainPcm16(bytes))
        return convertedBytes(plain->frames, plain->rate, device) > SoundCache::kMaxDecodedBytes;
    if (!loadAudioApi(AudioLibrary::Sndfile))
        return false;
    MemoryFile memory{&bytes};
    SF_INFO info;
    SNDFILE* file = openWithSndfile(memory, info);
    if (!file)
        return false;
    audioApi().sf_close(file);
    return convertedBytes(info, device) > SoundCache::kMaxDecodedBytes;
}

DecodedSound decodeWithMixer(const QByteArray& bytes, bool au, const DeviceFormat& device)
{
    DecodedSound sound;
    if (!au)
        sound.chunk = loadWithMixer(bytes);
    if (!sound.chunk) {
        sound = decodeWithSndfile(bytes, device);
        if (!sound.buffer)
            return DecodedSound{};
        // Quick-loaded: the mixer plays our buffer as it is, and frees only the chunk.
        sound.chunk = audioApi().Mix_QuickLoad_RAW(sound.buffer, static_cast<Uint32>(sound.bytes));
        if (!sound.chunk) {
            std::free(sound.buffer);
            return DecodedSound{};
        }
        return sound;
    }
    sound.bytes = sound.chunk->alen;
    return sound;
}

DecodedSound decodeWithoutMixer(const QByteArray& bytes, bool au, const DeviceFormat& device)
{
    if (au)
        return decodeWithSndfile(bytes, device);
    // What SDL2_mixer hands to SDL's WAV reader: a file that starts so.
    if (!startsWith(bytes, "RIFF") && !startsWith(bytes, "WAVE")) {
        DecodedSound other;
        other.needsMixer = true; // AIFF, VOC, Ogg, FLAC, MP3, MOD... or nothing at all: the mixer tells
        return other;
    }
    // A plain 16-bit file is what libsndfile reads as SDL does wherever it is at the device's rate.
    bool same = false;
    if (const std::optional<PlainPcm> plain = plainPcm16(bytes)) {
        same = convertsHere(AUDIO_S16SYS, plain->channels, plain->rate, device);
    } else if (loadAudioApi(AudioLibrary::Sndfile)) {
        MemoryFile memory{&bytes};
        SF_INFO info;
        if (SNDFILE* file = openWithSndfile(memory, info)) {
            same = sndfileReadsAsSdl(info, device);
            audioApi().sf_close(file);
        }
    }
    if (same)
        return decodeWithSndfile(bytes, device);
    DecodedSound sound = decodeWavWithSdl(bytes, device);
    if (!sound.buffer)
        sound = decodeWithSndfile(bytes, device); // as SDL2_mixer's failure falls back to libsndfile
    return sound;
}

} // namespace platform::audio_detail
