#!/bin/sh
# Speaks the raw voice sources of the media pack (22050 Hz, 16-bit mono WAV) into this
# folder. mediagen shapes them (pitch, filters, ring modulation, drive) into the pack's
# sounds; it reads only the committed WAV files, so neither building nor the pack's
# remake needs a speech engine. Run again only to change a line, then remake the pack.
# Made with: eSpeak NG 1.51 (Debian package espeak-ng).
set -eu
cd "$(dirname "$0")"

# speak FILE VOICE SPEED PITCH TEXT: one espeak-ng command line per source.
speak() {
    espeak-ng -v "$2" -s "$3" -p "$4" -w "$1" "$5"
}

# Projectile announcements
speak nuke.wav     en-us+m3     150 35 "Nuke!"
speak warhead.wav  en-us+m1     160 40 "War head!"
speak magnet.wav   en-us+f3     150 50 "Magnet!"

# Player-screen greetings
speak classic.wav  en-us+m3     175 60 "Let's go!"
speak rapper.wav   en-us+m7     200 30 "Yo, what's up!"
speak robo.wav     en-us+m1     170 50 "Hello, human."
speak sorcerer.wav en-gb+m2     150 30 "Behold!"
speak space.wav    en-us+m3     210 55 "Ready for launch!"
speak suit.wav     en-gb-x-rp+m1 150 40 "Good day."
speak vexor.wav    en-us+m6     140 20 "You will fall."
speak tobrunk.wav  en-us+croak  185 10 "Tobrunk smash!"
