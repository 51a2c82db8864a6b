<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;A Morse code trainer for amateur-radio operators.&lt;/p&gt;&lt;p&gt;Sound output in use: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;Un entraîneur au code Morse pour les radioamateurs.&lt;/p&gt;&lt;p&gt;Sortie son utilisée&#xa0;: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is built on these free libraries:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2: the windows. GNU Lesser General Public License v3.0 (LGPL-3.0).&lt;/li&gt;&lt;li&gt;RtMidi %3: the MIDI ports. The RtMidi licence (MIT-style).&lt;/li&gt;&lt;li&gt;FluidSynth %4: the built-in synthesizer. GNU Lesser General Public License v2.1 (LGPL-2.1).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;%1 repose sur ces bibliothèques libres&#xa0;:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2&#xa0;: les fenêtres. GNU Lesser General Public License v3.0 (LGPL-3.0).&lt;/li&gt;&lt;li&gt;RtMidi %3&#xa0;: les ports MIDI. La licence RtMidi (de type MIT).&lt;/li&gt;&lt;li&gt;FluidSynth %4&#xa0;: le synthétiseur intégré. GNU Lesser General Public License v2.1 (LGPL-2.1).&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>0 (off) or a number from %1 to %2</source>
        <extracomment>what --effective takes, after &quot;--effective must be&quot;</extracomment>
        <translation>0 (désactivé) ou un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>Write FILE as Morse code to OUT and exit. The type follows OUT&apos;s extension: .wav, .flac, .ogg, .mp3, .opus (audio) or .mid (MIDI).</source>
        <translation>Écrire FICHIER en code Morse dans SORTIE, puis quitter. Le format suit l&apos;extension de SORTIE&#xa0;: .wav, .flac, .ogg, .mp3, .opus (audio) ou .mid (MIDI).</translation>
    </message>
    <message>
        <source>OUT</source>
        <extracomment>the name the help gives the file --export writes</extracomment>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>Tick length in ms, %1 to %2 (a dit is two ticks).</source>
        <translation>Durée du tic en ms, de %1 à %2 (un point dure deux tics).</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>the value of --tick, in milliseconds</extracomment>
        <translation>MS</translation>
    </message>
    <message>
        <source>Character speed in words per minute, %1 to %2 (instead of --tick).</source>
        <translation>Vitesse des caractères en mots par minute, de %1 à %2 (au lieu de --tick).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>the value of --wpm, a number</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Effective speed in words per minute with longer gaps, %1 to %2; 0 is off.</source>
        <translation>Vitesse effective en mots par minute, avec des espaces plus longs, de %1 à %2&#xa0;; 0 la désactive.</translation>
    </message>
    <message>
        <source>WPM</source>
        <extracomment>the value of --effective, in words per minute</extracomment>
        <translation>MPM</translation>
    </message>
    <message>
        <source>MIDI note of the tone, %1 to %2 (60 is middle C).</source>
        <translation>Note MIDI de la tonalité, de %1 à %2 (60 est le do central).</translation>
    </message>
    <message>
        <source>NOTE</source>
        <extracomment>the value of --pitch, a MIDI note number</extracomment>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>General MIDI program, %1 to %2 (81 is Lead 1, square).</source>
        <extracomment>&quot;Lead 1, square&quot; is the instrument&apos;s General MIDI name, which synthesizers show in English</extracomment>
        <translation>Programme General MIDI, de %1 à %2 (81 est Lead 1, square).</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <extracomment>the value of --instrument, a General MIDI program number</extracomment>
        <translation>PROGRAMME</translation>
    </message>
    <message>
        <source>List the sound outputs and exit.</source>
        <translation>Afficher les sorties son, puis quitter.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>the name the help gives the file to open; &quot;FILE&quot; in the texts above is the same</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>A text file.</source>
        <translation>Un fichier texte.</translation>
    </message>
    <message>
        <source>--%1 must be %2</source>
        <extracomment>%1 is the option&apos;s name, %2 what it takes (&quot;a number from 12 to 120&quot;)</extracomment>
        <translation>--%1 doit être %2</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 doit être un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>--export needs the text FILE to read</source>
        <translation>--export demande le FICHIER texte à lire</translation>
    </message>
    <message>
        <source>only one FILE can be exported at a time</source>
        <translation>un seul FICHIER peut être exporté à la fois</translation>
    </message>
    <message>
        <source>--tick and --wpm cannot be given together</source>
        <translation>--tick et --wpm ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>--%1 only goes with --export</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 ne s&apos;emploie qu&apos;avec --export</translation>
    </message>
    <message>
        <source>only one FILE can be opened</source>
        <translation>un seul FICHIER peut être ouvert</translation>
    </message>
    <message>
        <source>--%1 must be %2 or %3</source>
        <extracomment>%1 is the option&apos;s name, %2 and %3 the words it takes, typed as they stand</extracomment>
        <translation>--%1 doit être %2 ou %3</translation>
    </message>
    <message>
        <source>--%1 must be one of %2</source>
        <extracomment>%1 is the option&apos;s name, %2 the bandwidths it takes (&quot;250, 500, 2400&quot;)</extracomment>
        <translation>--%1 doit être l&apos;une des valeurs %2</translation>
    </message>
    <message>
        <source>The click-free sine tone at HZ, %1 to %2 (instead of the instrument).</source>
        <extracomment>HZ is the name the help gives the option&apos;s value</extracomment>
        <translation>La tonalité sinusoïdale sans clics à HZ, de %1 à %2 (au lieu de l&apos;instrument).</translation>
    </message>
    <message>
        <source>HZ</source>
        <extracomment>the value of --tone and --filter, in hertz</extracomment>
        <translation>HZ</translation>
    </message>
    <message>
        <source>Rise and fall time of the click-free tone in ms, %1 to %2.</source>
        <translation>Temps de montée et de descente de la tonalité sans clics en ms, de %1 à %2.</translation>
    </message>
    <message>
        <source>Band noise at this signal-to-noise ratio in dB (noise counted in 500 Hz), %1 to %2.</source>
        <translation>Bruit de bande à ce rapport signal/bruit en dB (bruit compté dans 500 Hz), de %1 à %2.</translation>
    </message>
    <message>
        <source>DB</source>
        <extracomment>the value of --snr, in decibels</extracomment>
        <translation>DB</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth in Hz: %1.</source>
        <translation>Bande passante du filtre du récepteur en Hz&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Fading: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Fading&#xa0;: %1 ou %2.</translation>
    </message>
    <message>
        <source>RATE</source>
        <extracomment>the value of --qsb, how fast the signal fades</extracomment>
        <translation>RYTHME</translation>
    </message>
    <message>
        <source>Static crashes: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Parasites atmosphériques&#xa0;: %1 ou %2.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>the value of --qrn and --qrm, how much of it there is</extracomment>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>Other stations: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Autres stations&#xa0;: %1 ou %2.</translation>
    </message>
    <message>
        <source>Seed of the band&apos;s random draws: the same seed gives the same sound.</source>
        <translation>Graine des tirages aléatoires de la bande&#xa0;: la même graine donne le même son.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is the file named on the command line, %2 why it cannot be read</extracomment>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Exporting %1: %2%</source>
        <extracomment>a line that counts up while the command line exports: %1 is the file written, %2 how much of it is done, in per cent</extracomment>
        <translation>Exportation de %1&#xa0;: %2&#xa0;%</translation>
    </message>
    <message>
        <source>Tonewick, a Morse code trainer. Starts with FILE loaded; with --export, writes the Morse code of FILE (or a spoken set, with --spoken or --spoken-set) to OUT and exits, without a window.</source>
        <extracomment>FILE and OUT are the names the help gives the arguments</extracomment>
        <translation>Tonewick, un entraîneur au code Morse. Démarre avec FICHIER chargé&#xa0;; avec --export, écrit le code Morse de FICHIER (ou une série parlée, avec --spoken ou --spoken-set) dans SORTIE et quitte, sans fenêtre.</translation>
    </message>
    <message>
        <source>--%1 must be a number of seconds from %2 to %3</source>
        <extracomment>%1: the option; %2 and %3: the range in seconds</extracomment>
        <translation>--%1 doit être un nombre de secondes de %2 à %3</translation>
    </message>
    <message>
        <source>--speed must be CHARACTERS or CHARACTERS/EFFECTIVE in WPM, characters from %1 to %2, effective from %3 up to the characters&apos; speed (&quot;25/10&quot;)</source>
        <extracomment>CHARACTERS and EFFECTIVE name the two speeds as the help does; %1 to %2: the range of the character speed; %3: the lowest effective speed</extracomment>
        <translation>--speed doit être CARACTÈRES ou CARACTÈRES/EFFECTIVE en MPM, la vitesse des caractères de %1 à %2, la vitesse effective de %3 jusqu&apos;à celle des caractères (« 25/10 »)</translation>
    </message>
    <message>
        <source>a spoken set takes either --spoken TEXTFILE or --spoken-set lesson|words|calls|abbreviations</source>
        <extracomment>TEXTFILE and lesson|words|calls|abbreviations as the help gives them</extracomment>
        <translation>une série parlée prend soit --spoken FICHIERTEXTE, soit --spoken-set lesson|words|calls|abbreviations</translation>
    </message>
    <message>
        <source>--spoken-set must be lesson, words, calls or abbreviations</source>
        <extracomment>lesson, words, calls and abbreviations are the values, as typed</extracomment>
        <translation>--spoken-set doit être lesson, words, calls ou abbreviations</translation>
    </message>
    <message>
        <source>--spoken-set %1 needs --lesson N (1 to %2)</source>
        <extracomment>%1: the value given to --spoken-set (lesson or words); %2: the last lesson</extracomment>
        <translation>--spoken-set %1 demande --lesson N (de 1 à %2)</translation>
    </message>
    <message>
        <source>--lesson goes with --spoken-set lesson or words</source>
        <translation>--lesson ne s&apos;emploie qu&apos;avec --spoken-set lesson ou words</translation>
    </message>
    <message>
        <source>--list goes with --spoken-set calls</source>
        <translation>--list ne s&apos;emploie qu&apos;avec --spoken-set calls</translation>
    </message>
    <message>
        <source>--count goes with --spoken-set words or calls</source>
        <translation>--count ne s&apos;emploie qu&apos;avec --spoken-set words ou calls</translation>
    </message>
    <message>
        <source>--speed and --%1 cannot be given together</source>
        <translation>--speed et --%1 ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>--random-pitch and --tone cannot be given together</source>
        <translation>--random-pitch et --tone ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>--spelling must be itu or letters</source>
        <extracomment>itu and letters are the values, as typed</extracomment>
        <translation>--spelling doit être itu ou letters</translation>
    </message>
    <message>
        <source>--%1 does not go with a spoken set, whose Morse is a sine: --tone HZ sets its pitch</source>
        <extracomment>HZ names the argument of --tone as the help does</extracomment>
        <translation>--%1 ne va pas avec une série parlée, dont le Morse est une sinusoïde : --tone HZ en fixe la fréquence</translation>
    </message>
    <message>
        <source>a spoken set takes no FILE: --spoken names its text file</source>
        <extracomment>FILE names the argument as the help does</extracomment>
        <translation>une série parlée ne prend pas de FICHIER : --spoken désigne son fichier texte</translation>
    </message>
    <message>
        <source>With --export: a spoken set of TEXTFILE&apos;s words, each sent in Morse, then said, then sent again.</source>
        <translation>Avec --export : une série parlée des mots de FICHIERTEXTE, chacun envoyé en Morse, puis dit, puis envoyé à nouveau.</translation>
    </message>
    <message>
        <source>TEXTFILE</source>
        <extracomment>the name the help gives the argument of --spoken</extracomment>
        <translation>FICHIERTEXTE</translation>
    </message>
    <message>
        <source>With --export: a spoken set of a lesson&apos;s characters (lesson), common words of a lesson (words), callsigns (calls) or the abbreviations and Q codes with their meanings (abbreviations).</source>
        <extracomment>lesson, words, calls and abbreviations are the values --spoken-set takes, as typed</extracomment>
        <translation>Avec --export : une série parlée des caractères d&apos;une leçon (lesson), des mots courants d&apos;une leçon (words), d&apos;indicatifs (calls) ou des abréviations et codes Q avec leur sens (abbreviations).</translation>
    </message>
    <message>
        <source>KIND</source>
        <extracomment>the name the help gives the argument of --spoken-set</extracomment>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>The lesson of --spoken-set lesson or words, 1 to %1.</source>
        <extracomment>lesson and words are values of --spoken-set, as typed; %1: the last lesson</extracomment>
        <translation>La leçon de --spoken-set lesson ou words, de 1 à %1.</translation>
    </message>
    <message>
        <source>The callsigns of --spoken-set calls from a list file, one a line (generated ones without it).</source>
        <translation>Les indicatifs de --spoken-set calls pris dans un fichier de liste, un par ligne (sans lui, générés).</translation>
    </message>
    <message>
        <source>How many words or callsigns, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the count when none is given</extracomment>
        <translation>Combien de mots ou d&apos;indicatifs, de %1 à %2 (%3 au départ).</translation>
    </message>
    <message>
        <source>A spoken set&apos;s speed in WPM: characters, or characters/effective (&quot;25/10&quot;), exactly.</source>
        <translation>La vitesse d&apos;une série parlée en MPM : celle des caractères, ou caractères/effective (« 25/10 »), exactement.</translation>
    </message>
    <message>
        <source>Seconds between the Morse and the voice, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the pause when none is given</extracomment>
        <translation>Secondes entre le Morse et la voix, de %1 à %2, %3 au départ.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <extracomment>the name the help gives an argument in seconds</extracomment>
        <translation>SECONDES</translation>
    </message>
    <message>
        <source>Seconds between two items, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the gap when none is given</extracomment>
        <translation>Secondes entre deux items, de %1 à %2, %3 au départ.</translation>
    </message>
    <message>
        <source>How often each item&apos;s Morse sounds, %1 to %2 (%3 at first: before and after the voice).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>Combien de fois le Morse de chaque item retentit, de %1 à %2 (%3 au départ : avant et après la voix).</translation>
    </message>
    <message>
        <source>How often the voice says each item, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>Combien de fois la voix dit chaque item, de %1 à %2 (%3 au départ).</translation>
    </message>
    <message>
        <source>Each item at a pitch of its own from %1 to %2 Hz, drawn from --seed.</source>
        <translation>Chaque item à sa propre fréquence, de %1 à %2 Hz, tirée de --seed.</translation>
    </message>
    <message>
        <source>A short high tone between two items.</source>
        <translation>Un bref son aigu entre deux items.</translation>
    </message>
    <message>
        <source>The espeak-ng voice that speaks (see --list-voices; your settings&apos; at first).</source>
        <translation>La voix espeak-ng qui parle (voir --list-voices ; au départ, celle des réglages).</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>the name the help gives the argument of --voice</extracomment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>The voice&apos;s rate in words per minute, %1 to %2.</source>
        <translation>Le débit de la voix en mots par minute, de %1 à %2.</translation>
    </message>
    <message>
        <source>Calls and characters spelled with the ITU words (itu: &quot;Kilo One&quot;) or as letters (letters).</source>
        <extracomment>itu and letters are the values --spelling takes, as typed; &quot;Kilo One&quot; is the ITU spelling of K1, said in English</extracomment>
        <translation>Indicatifs et caractères épelés avec les mots de l&apos;UIT (itu : « Kilo One ») ou en lettres (letters).</translation>
    </message>
    <message>
        <source>HOW</source>
        <extracomment>the name the help gives the argument of --spelling</extracomment>
        <translation>COMMENT</translation>
    </message>
    <message>
        <source>Abbreviations said as their meanings (TNX: &quot;thanks&quot;).</source>
        <extracomment>TNX is the abbreviation sent on the air; &quot;thanks&quot; what the voice says for it</extracomment>
        <translation>Abréviations dites par leur sens (TNX : « thanks »).</translation>
    </message>
    <message>
        <source>List the speaking voices and exit.</source>
        <translation>Lister les voix et quitter.</translation>
    </message>
</context>
<context>
    <name>ContestLogs</name>
    <message>
        <source>Reading the contest log was cancelled.</source>
        <translation>La lecture du log de concours a été annulée.</translation>
    </message>
    <message>
        <source>The file is not a Cabrillo contest log: it does not begin with START-OF-LOG:.</source>
        <extracomment>START-OF-LOG: is how a Cabrillo log begins, as it stands</extracomment>
        <translation>Ce fichier n&apos;est pas un log de concours Cabrillo&#xa0;: il ne commence pas par START-OF-LOG:.</translation>
    </message>
    <message>
        <source>The contest log could not be read to its end.</source>
        <translation>Le log de concours n&apos;a pas pu être lu jusqu&apos;au bout.</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign.</source>
        <translation>Le log de concours ne contient aucune ligne QSO avec un indicatif.</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign that could be read.</source>
        <translation>Le log de concours ne contient aucune ligne QSO avec un indicatif lisible.</translation>
    </message>
    <message>
        <source>The contest log %1 is not a file that can be read.</source>
        <translation>Le log de concours %1 n&apos;est pas un fichier lisible.</translation>
    </message>
    <message>
        <source>The contest log %1 cannot be opened.</source>
        <translation>Le log de concours %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Choose a contest log file first.</source>
        <translation>Choisissez d&apos;abord un fichier de log de concours.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>a row of an unknown kind, &apos;%1&apos;</source>
        <translation>une ligne d&apos;un type inconnu, &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a country row has 7 cells</source>
        <translation>une ligne de pays compte 7 cellules</translation>
    </message>
    <message>
        <source>a country needs an id of its own</source>
        <translation>un pays demande un id qui lui soit propre</translation>
    </message>
    <message>
        <source>a continent (NA SA EU AF AS OC) and zones (CQ 1-40, ITU 1-90) needed</source>
        <translation>il faut un continent (NA SA EU AF AS OC) et des zones (CQ 1-40, ITU 1-90)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no prefix or range</source>
        <translation>&apos;%1&apos; n&apos;est ni un préfixe ni une plage</translation>
    </message>
    <message>
        <source>the prefix %1 belongs to another country already</source>
        <translation>le préfixe %1 appartient déjà à un autre pays</translation>
    </message>
    <message>
        <source>an area row has 6 cells and names a known country</source>
        <translation>une ligne de région compte 6 cellules et nomme un pays connu</translation>
    </message>
    <message>
        <source>an area needs its zones (CQ 1-40, ITU 1-90)</source>
        <translation>une région demande ses zones (CQ 1-40, ITU 1-90)</translation>
    </message>
    <message>
        <source>the area %1 of %2 is named twice</source>
        <extracomment>%1 is an area&apos;s key, %2 its country&apos;s id</extracomment>
        <translation>la région %1 de %2 est nommée deux fois</translation>
    </message>
    <message>
        <source>an area of %1 names the state %2, which has no row</source>
        <extracomment>%1 is a country&apos;s id, %2 a state&apos;s code</extracomment>
        <translation>une région de %1 nomme l&apos;État %2, qui n&apos;a pas de ligne</translation>
    </message>
    <message>
        <source>a state row has 5 cells</source>
        <translation>une ligne d&apos;État compte 5 cellules</translation>
    </message>
    <message>
        <source>a state needs its zones and at least one section</source>
        <translation>un État demande ses zones et au moins une section</translation>
    </message>
    <message>
        <source>the state %1 is named twice</source>
        <translation>l&apos;État %1 est nommé deux fois</translation>
    </message>
    <message>
        <source>neither [id] nor &quot;key = value&quot; inside a contest</source>
        <translation>ni [id] ni «&#xa0;clé = valeur&#xa0;» dans un concours</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>clé inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value %2 takes</source>
        <extracomment>%1 is a value, %2 the key of the contests file it was given to</extracomment>
        <translation>&apos;%1&apos; n&apos;est pas une valeur que %2 accepte</translation>
    </message>
    <message>
        <source>a contest needs an id of its own</source>
        <translation>un concours demande un id qui lui soit propre</translation>
    </message>
    <message>
        <source>the contest %1 needs title, cq and tu</source>
        <translation>le concours %1 demande title, cq et tu</translation>
    </message>
    <message>
        <source>the contest %1 needs powers</source>
        <translation>le concours %1 demande powers</translation>
    </message>
    <message>
        <source>the contest %1 needs members</source>
        <translation>le concours %1 demande members</translation>
    </message>
    <message>
        <source>the contest %1 needs transmitters and categories</source>
        <translation>le concours %1 demande transmitters et categories</translation>
    </message>
    <message>
        <source>a name in capitals, then &apos;| ids&apos; or nothing</source>
        <translation>un nom en capitales, puis &apos;| ids&apos; ou rien</translation>
    </message>
    <message>
        <source>%1 was not found with the program&apos;s data.</source>
        <translation>%1 est introuvable parmi les données du programme.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the data file, %2 the row left out and why</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>a row of a data file left out: %1 the line&apos;s number, %2 what is wrong with it</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>how a day is written in the Progress window&apos;s figures, lists and date boxes, as QDate::toString takes it (dd.MM.yyyy, yyyy/MM/dd)</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <extracomment>how a day and a time are written (a best sprint&apos;s), as QDateTime::toString takes it</extracomment>
        <translation>dd/MM/yyyy HH:mm</translation>
    </message>
    <message>
        <source>MMM d yyyy</source>
        <extracomment>a day on a chart&apos;s axis, as QDate::toString takes it: MMM is the month&apos;s short name</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>MMM d</source>
        <translation>d MMM</translation>
    </message>
</context>
<context>
    <name>DiskWrites</name>
    <message>
        <source>the disk is full</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>permission to write there is denied</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>l&apos;écriture y est interdite</translation>
    </message>
    <message>
        <source>the file would grow past the largest size allowed</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>le fichier dépasserait la plus grande taille permise</translation>
    </message>
</context>
<context>
    <name>DrillExports</name>
    <message>
        <source>lesson %1</source>
        <translation>leçon %1</translation>
    </message>
    <message>
        <source>your own characters</source>
        <translation>vos propres caractères</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM</source>
        <extracomment>%1 is &quot;lesson 5&quot; or &quot;your own characters&quot;, %2 the characters&apos; speed</extracomment>
        <translation>Derniers groupes de %1, %2 mpm</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM (%3 WPM effective)</source>
        <extracomment>as above, and %3 the effective speed of the longer gaps</extracomment>
        <translation>Derniers groupes de %1, %2 mpm (%3 mpm effectifs)</translation>
    </message>
    <message>
        <source>the last groups of %1</source>
        <translation>les derniers groupes de %1</translation>
    </message>
    <message>
        <source>the last sprint&apos;s items</source>
        <translation>les items du dernier sprint</translation>
    </message>
    <message>
        <source>%1. %2 (%3 WPM)</source>
        <extracomment>a line of the answer key: the item&apos;s number, what was sent, its speed</extracomment>
        <translation>%1. %2 (%3 mpm)</translation>
    </message>
    <message>
        <source>the last recognition run&apos;s characters</source>
        <translation>les caractères de la dernière série de reconnaissance</translation>
    </message>
    <message numerus="yes">
        <source>Last recognition run: %n characters, %1 WPM</source>
        <translation>
            <numerusform>Dernière série de reconnaissance&#xa0;: %n caractère, %1 mpm</numerusform>
            <numerusform>Dernière série de reconnaissance&#xa0;: %n caractères, %1 mpm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last sprint: %n items (%1)</source>
        <extracomment>%1 is what was sent (&quot;Generated callsigns&quot;)</extracomment>
        <translation>
            <numerusform>Dernier sprint&#xa0;: %n item (%1)</numerusform>
            <numerusform>Dernier sprint&#xa0;: %n items (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Une erreur inconnue s&apos;est produite</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the file is incomplete</source>
        <translation>le fichier est incomplet</translation>
    </message>
    <message>
        <source>A sound clip at %1 Hz cannot be exported</source>
        <translation>Un extrait sonore à %1 Hz ne peut pas être exporté</translation>
    </message>
    <message>
        <source>A sound clip could not be converted to %1 Hz: %2</source>
        <translation>Un extrait sonore n&apos;a pas pu être converti à %1 Hz&#xa0;: %2</translation>
    </message>
    <message>
        <source>a WAV file holds at most %1 MiB and this one would take %2 MiB; FLAC, Ogg, MP3 and Opus files hold more</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>un fichier WAV contient au plus %1 Mio et celui-ci en prendrait %2&#xa0;; les fichiers FLAC, Ogg, MP3 et Opus en contiennent davantage</translation>
    </message>
    <message>
        <source>it would take %1 MiB and the disk has %2 MiB free</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>il prendrait %1 Mio et le disque n&apos;a que %2 Mio de libre</translation>
    </message>
    <message>
        <source>.wav, .flac, .ogg, .mp3, .opus or .mid</source>
        <extracomment>the endings of the names of the files an export writes</extracomment>
        <translation>.wav, .flac, .ogg, .mp3, .opus ou .mid</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in %2</source>
        <extracomment>%2 is the list of the names&apos; endings, &quot;.wav, .flac, .ogg, .mp3, .opus or .mid&quot;</extracomment>
        <translation>Impossible d&apos;exporter vers %1&#xa0;: le nom doit se terminer par %2</translation>
    </message>
    <message>
        <source>A MIDI file holds only Morse played as notes: export stations and sound clips as audio</source>
        <translation>Un fichier MIDI ne contient que du Morse joué en notes&#xa0;: exportez les stations et les extraits sonores en audio</translation>
    </message>
    <message>
        <source>There is nothing to export</source>
        <translation>Il n&apos;y a rien à exporter</translation>
    </message>
    <message>
        <source>A script without a speed cannot be exported</source>
        <translation>Un script sans vitesse ne peut pas être exporté</translation>
    </message>
    <message>
        <source>A station without a speed or pitch cannot be exported</source>
        <translation>Une station sans vitesse ni hauteur ne peut pas être exportée</translation>
    </message>
    <message>
        <source>A part of an export starts before it</source>
        <translation>Une partie d&apos;une exportation commence avant celle-ci</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 why it cannot be written</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No General MIDI soundfont was found to render the audio with; the package fluid-soundfont-gm provides one</source>
        <extracomment>fluid-soundfont-gm is the name of a Debian package</extracomment>
        <translation>Aucune soundfont General MIDI n&apos;a été trouvée pour le rendu audio&#xa0;; le paquet fluid-soundfont-gm en fournit une</translation>
    </message>
    <message>
        <source>The soundfont %1 could not be loaded</source>
        <translation>La soundfont %1 n&apos;a pas pu être chargée</translation>
    </message>
    <message>
        <source>The synthesizer could not be started</source>
        <translation>Le synthétiseur n&apos;a pas pu démarrer</translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a sentence, %2 the synthesizer&apos;s own words for what went wrong</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>FileLoading</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier incorrect</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique incorrecte</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number (the system&apos;s error code)</extracomment>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>This file is too large to play: its Morse needs %1 MiB and %2 MiB are free.</source>
        <extracomment>%1 and %2 are mebibytes (MiB): what the file&apos;s Morse would take, and what is free</extracomment>
        <translation>Ce fichier est trop gros pour être joué&#xa0;: son Morse demande %1 Mio et %2 Mio sont libres.</translation>
    </message>
</context>
<context>
    <name>FistTable</name>
    <message>
        <source>not measured</source>
        <translation>non mesuré</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 dits</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>dits %1, dahs %2</source>
        <translation>points %1, traits %2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 mpm</translation>
    </message>
    <message>
        <source>Dah : dit</source>
        <translation>Trait&#xa0;: point</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>Element space</source>
        <translation>Espace entre éléments</translation>
    </message>
    <message>
        <source>Character space</source>
        <translation>Espace entre caractères</translation>
    </message>
    <message>
        <source>Word space</source>
        <translation>Espace entre mots</translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>Manipulé</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Idéal</translation>
    </message>
    <message>
        <source>Varies by</source>
        <translation>Écart</translation>
    </message>
    <message numerus="yes">
        <source>%n dit(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, ideal %3.</source>
        <extracomment>A row of the fist report read out: &quot;Speed: 18.2 WPM, ideal 20 WPM.&quot;</extracomment>
        <translation>%1&#xa0;: %2, idéal %3.</translation>
    </message>
    <message>
        <source>%1: %2, ideal %3, varies by %4.</source>
        <extracomment>A row of the fist report read out, with how much it varies: &quot;Dah : dit: 2.8, ideal 3, varies by dits 12 %, dahs 9 %.&quot;</extracomment>
        <translation>%1&#xa0;: %2, idéal %3, écart %4.</translation>
    </message>
</context>
<context>
    <name>Keying</name>
    <message>
        <source>The MIDI input &quot;%1&quot; cannot be connected.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>L&apos;entrée MIDI «&#xa0;%1&#xa0;» ne peut pas être connectée.</translation>
    </message>
    <message>
        <source>The MIDI input &quot;%1&quot; is not there any more.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>L&apos;entrée MIDI «&#xa0;%1&#xa0;» n&apos;est plus là.</translation>
    </message>
</context>
<context>
    <name>LessonsWindow</name>
    <message>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Leçon&#xa0;:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>The lessons with their characters, best score and whether they are unlocked, and your own characters</source>
        <translation>Les leçons avec leurs caractères, leur meilleur score et si elles sont débloquées, et vos propres caractères</translation>
    </message>
    <message>
        <source>&amp;Your characters:</source>
        <translation>Vos &amp;caractères&#xa0;:</translation>
    </message>
    <message>
        <source>Your characters</source>
        <translation>Vos caractères</translation>
    </message>
    <message>
        <source>The characters to practise when Your own characters is chosen</source>
        <translation>Les caractères à travailler quand Vos propres caractères est choisi</translation>
    </message>
    <message>
        <source>Type the characters to practise</source>
        <translation>Tapez les caractères à travailler</translation>
    </message>
    <message>
        <source>&amp;Group length:</source>
        <translation>Longueur des &amp;groupes&#xa0;:</translation>
    </message>
    <message>
        <source>Group length</source>
        <translation>Longueur des groupes</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>New character</source>
        <translation>Nouveau caractère</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>Dé&amp;marrer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Réécouter</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Réécouter</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s groups to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Écrit les groupes de la dernière séance dans un fichier son ou MIDI, avec un corrigé en texte à côté</translation>
    </message>
    <message>
        <source>&amp;Copy what you hear:</source>
        <translation>Copiez ce que vous e&amp;ntendez&#xa0;:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Type the groups you hear, separated by blanks; Enter checks</source>
        <translation>Tapez les groupes entendus, séparés par des espaces&#xa0;; Entrée vérifie</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>Rés&amp;ultat&#xa0;:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>What was sent and your copy, group by group, every mistake marked; a group replays when activated</source>
        <translation>Ce qui a été envoyé et votre copie, groupe par groupe, chaque erreur marquée&#xa0;; un groupe se réécoute quand on l&apos;active</translation>
    </message>
    <message>
        <source>Mixed, %1 to %2</source>
        <translation>Mélangés, %1 à %2</translation>
    </message>
    <message>
        <source>Your own characters</source>
        <translation>Vos propres caractères</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>dit</source>
        <translation>point</translation>
    </message>
    <message>
        <source>dah</source>
        <translation>trait</translation>
    </message>
    <message>
        <source>New in lesson %1: %2</source>
        <translation>Nouveau dans la leçon %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The run was stopped, so it does not count for the lesson.</source>
        <extracomment>%1 is how much was copied right (&quot;18 of 20 characters sent right: 90 %&quot;)</extracomment>
        <translation>%1. La séance a été arrêtée&#xa0;: elle ne compte pas pour la leçon.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is how much was copied right, for the learner&apos;s own characters</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1. Not passed yet: %2 % passes the lesson.</source>
        <extracomment>%1 is how much was copied right, %2 the share that passes a lesson</extracomment>
        <translation>%1. Pas encore réussi&#xa0;: il faut %2&#xa0;% pour réussir la leçon.</translation>
    </message>
    <message>
        <source>%1. Passed: lesson %2 is unlocked.</source>
        <translation>%1. Réussi&#xa0;: la leçon %2 est débloquée.</translation>
    </message>
    <message>
        <source>%1. Passed: that was the last lesson.</source>
        <translation>%1. Réussi&#xa0;: c&apos;était la dernière leçon.</translation>
    </message>
    <message>
        <source>%1. Passed.</source>
        <translation>%1. Réussi.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>The list file holds no callsigns: it is empty, or holds only comments.</source>
        <translation>Le fichier de liste ne contient aucun indicatif&#xa0;: il est vide, ou ne contient que des commentaires.</translation>
    </message>
    <message numerus="yes">
        <source>The list file holds no callsigns: none of its %n lines is a callsign (letters, digits and strokes, with a letter and a digit).</source>
        <extracomment>the forms for one line and for more read differently in English: &quot;its one line is not a callsign&quot;, &quot;none of its %n lines is a callsign&quot;</extracomment>
        <translation>
            <numerusform>Le fichier de liste ne contient aucun indicatif&#xa0;: son unique ligne n&apos;est pas un indicatif (lettres, chiffres et barres obliques, avec au moins une lettre et un chiffre).</numerusform>
            <numerusform>Le fichier de liste ne contient aucun indicatif&#xa0;: aucune de ses %n lignes n&apos;est un indicatif (lettres, chiffres et barres obliques, avec au moins une lettre et un chiffre).</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 cannot be read: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read (&quot;no such file or directory&quot;)</extracomment>
        <translation>Le fichier de liste %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a list file.</source>
        <translation>%1 est un dossier, pas un fichier de liste.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a pipe, a device or a socket), so it is not read.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (c&apos;est un tube, un périphérique ou un socket)&#xa0;: il n&apos;est pas lu.</translation>
    </message>
    <message>
        <source>The list file %1 is written in %2, which Tonewick does not read: save it as plain text (ASCII or UTF-8).</source>
        <extracomment>%2 is the name of an encoding, &quot;UTF-16 (little-endian)&quot;</extracomment>
        <translation>Le fichier de liste %1 est écrit en %2, que Tonewick ne lit pas&#xa0;: enregistrez-le en texte brut (ASCII ou UTF-8).</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: it needs %2 MiB and %3 MiB are free.</source>
        <extracomment>%2 and %3 are mebibytes (MiB): what the list would take, and what is free</extracomment>
        <translation>Le fichier de liste %1 est trop gros pour être lu&#xa0;: il demande %2 Mio et %3 Mio sont libres.</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: the memory ran out.</source>
        <translation>Le fichier de liste %1 est trop gros pour être lu&#xa0;: la mémoire est épuisée.</translation>
    </message>
    <message>
        <source>Choose a list file of callsigns first (List file...).</source>
        <extracomment>&quot;List file...&quot; is the Sprint window&apos;s button</extracomment>
        <translation>Choisissez d&apos;abord un fichier de liste d&apos;indicatifs (Fichier de liste...).</translation>
    </message>
    <message>
        <source>The English word lists are not installed (Debian package scowl, in %1).</source>
        <extracomment>scowl is the name of the Debian package; %1 is its folder</extracomment>
        <translation>Les listes de mots anglais ne sont pas installées (paquet Debian scowl, dans %1).</translation>
    </message>
    <message>
        <source>No common English word of 2 to 8 letters is made only of the characters unlocked so far; a few more lessons will give some.</source>
        <translation>Aucun mot anglais courant de 2 à 8 lettres n&apos;est fait uniquement des caractères débloqués jusqu&apos;ici&#xa0;; quelques leçons de plus en donneront.</translation>
    </message>
    <message>
        <source>The list of abbreviations (%1) was not found with the program&apos;s data.</source>
        <translation>La liste des abréviations (%1) est introuvable parmi les données du programme.</translation>
    </message>
    <message>
        <source>The list of abbreviations at %1 is empty.</source>
        <translation>La liste des abréviations %1 est vide.</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations (%1) were not found with the program&apos;s data.</source>
        <translation>Les significations des abréviations (%1) sont introuvables parmi les données du programme.</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations at %1 are empty.</source>
        <translation>Les significations des abréviations %1 sont vides.</translation>
    </message>
</context>
<context>
    <name>LoggerLink</name>
    <message>
        <source>The logger link cannot listen on UDP port %1: %2.</source>
        <extracomment>%1 is the port&apos;s number, %2 why, in the network library&apos;s words</extracomment>
        <translation>La liaison avec le logiciel de log ne peut pas écouter sur le port UDP %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>MidiInputBox</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>No JACK server runs, so there is no JACK key input.</source>
        <translation>Aucun serveur JACK ne tourne&#xa0;: pas d&apos;entrée de manipulateur JACK.</translation>
    </message>
    <message>
        <source>Anything connected to %1 keys too.</source>
        <translation>Tout ce qui est connecté à %1 manipule aussi.</translation>
    </message>
    <message>
        <source>Looking for MIDI inputs…</source>
        <translation>Recherche des entrées MIDI…</translation>
    </message>
</context>
<context>
    <name>NoteSpinBox</name>
    <message>
        <source>%1 · %2 Hz</source>
        <extracomment>a MIDI note and its frequency</extracomment>
        <translation>%1 · %2 Hz</translation>
    </message>
</context>
<context>
    <name>OutputDialog</name>
    <message>
        <source>MIDI-Device</source>
        <translation>Périphérique MIDI</translation>
    </message>
    <message>
        <source>Sound the Morse tone on:</source>
        <translation>Jouer la tonalité Morse sur&#xa0;:</translation>
    </message>
    <message>
        <source>Sound outputs</source>
        <translation>Sorties son</translation>
    </message>
    <message>
        <source>Enter chooses the output</source>
        <translation>Entrée choisit la sortie</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Synthétiseur intégré</translation>
    </message>
</context>
<context>
    <name>PileUpWindow</name>
    <message>
        <source>Pile-up</source>
        <translation>Pile-up</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>&amp;Call:</source>
        <translation>&amp;Indicatif&#xa0;:</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Indicatif</translation>
    </message>
    <message>
        <source>The call you copied; Enter sends what the QSO calls for</source>
        <translation>L&apos;indicatif que vous avez copié&#xa0;; Entrée envoie ce que le QSO demande</translation>
    </message>
    <message>
        <source>Exchange:</source>
        <translation>Échange&#xa0;:</translation>
    </message>
    <message>
        <source>Exchange field 1</source>
        <translation>Champ d&apos;échange 1</translation>
    </message>
    <message>
        <source>What the caller sent, as you heard it: cut numbers and 5NN read as the digits</source>
        <translation>Ce que l&apos;appelant a envoyé, tel que vous l&apos;avez entendu&#xa0;: chiffres abrégés et 5NN lus comme des chiffres</translation>
    </message>
    <message>
        <source>Exchange field 2</source>
        <translation>Champ d&apos;échange 2</translation>
    </message>
    <message>
        <source>Exchange field 3</source>
        <translation>Champ d&apos;échange 3</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>État du run</translation>
    </message>
    <message>
        <source>On the &amp;air:</source>
        <translation>É&amp;mis&#xa0;:</translation>
    </message>
    <message>
        <source>On the air</source>
        <translation>Émis</translation>
    </message>
    <message>
        <source>What you sent, as it went out: typed messages as keyed, your key as it was read</source>
        <translation>Ce que vous avez envoyé, tel que c&apos;est parti&#xa0;: messages tapés tels que manipulés, votre manipulateur tel qu&apos;il a été lu</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>The QSOs logged in this run; after the run, the log check marks each one</source>
        <translation>Les QSO notés dans ce run&#xa0;; après le run, la vérification du log marque chacun d&apos;eux</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Starts a run with the set-up</source>
        <translation>Démarre un run avec ces réglages</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Ends the run now and checks the log</source>
        <translation>Termine le run maintenant et vérifie le log</translation>
    </message>
    <message>
        <source>E&amp;xport log...</source>
        <translation>E&amp;xporter le log...</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exporter le log</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s log as a Cabrillo 3.0 file</source>
        <translation>Écrit le log du dernier run dans un fichier Cabrillo 3.0</translation>
    </message>
    <message>
        <source>Check a logger&apos;s lo&amp;g...</source>
        <translation>&amp;Vérifier un log externe...</translation>
    </message>
    <message>
        <source>Check a logger&apos;s log</source>
        <translation>Vérifier un log externe</translation>
    </message>
    <message>
        <source>Checks the Cabrillo log your own logger wrote of the last run against the callers&apos; logs</source>
        <translation>Vérifie le log Cabrillo que votre propre logiciel a écrit pendant le dernier run, par rapport aux logs des appelants</translation>
    </message>
    <message>
        <source>Set-&amp;up</source>
        <translation>Ré&amp;glages</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Contest and station</source>
        <translation>Concours et station</translation>
    </message>
    <message>
        <source>&amp;Contest:</source>
        <translation>&amp;Concours&#xa0;:</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Concours</translation>
    </message>
    <message>
        <source>The contest whose exchange and rules the run follows</source>
        <translation>Le concours dont le run suit l&apos;échange et le règlement</translation>
    </message>
    <message>
        <source>&amp;My call:</source>
        <translation>&amp;Mon indicatif&#xa0;:</translation>
    </message>
    <message>
        <source>My call</source>
        <translation>Mon indicatif</translation>
    </message>
    <message>
        <source>Your callsign, as you send it</source>
        <translation>Votre indicatif, tel que vous l&apos;envoyez</translation>
    </message>
    <message>
        <source>My exchange field 1</source>
        <translation>Mon champ d&apos;échange 1</translation>
    </message>
    <message>
        <source>My exchange field 2</source>
        <translation>Mon champ d&apos;échange 2</translation>
    </message>
    <message>
        <source>My exchange field 3</source>
        <translation>Mon champ d&apos;échange 3</translation>
    </message>
    <message>
        <source>S&amp;erials from:</source>
        <translation>&amp;Numéros de série&#xa0;:</translation>
    </message>
    <message>
        <source>Serials from</source>
        <translation>Numéros de série</translation>
    </message>
    <message>
        <source>How far the contest has gone: the callers&apos; serial numbers are of its start, middle or end</source>
        <translation>L&apos;avancement du concours&#xa0;: les numéros de série des appelants sont ceux de son début, de son milieu ou de sa fin</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> mpm</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Your sending speed; the callers send around it</source>
        <translation>Votre vitesse de manipulation&#xa0;; les appelants envoient autour d&apos;elle</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>The sidetone&apos;s pitch: a caller on your own frequency sounds there</source>
        <translation>La hauteur de la tonalité locale&#xa0;: un appelant sur votre fréquence sonne à cette hauteur</translation>
    </message>
    <message>
        <source>&amp;Bandwidth:</source>
        <translation>Bande &amp;passante&#xa0;:</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bande passante</translation>
    </message>
    <message>
        <source>The receiver filter&apos;s width: callers far off your frequency fade through a narrow one</source>
        <translation>La largeur du filtre du récepteur&#xa0;: avec un filtre étroit, les appelants loin de votre fréquence s&apos;effacent</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>&amp;Noise at</source>
        <translation>&amp;Bruit à</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Band noise through the receiver filter</source>
        <translation>Bruit de bande à travers le filtre du récepteur</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Signal to noise ratio</source>
        <translation>Rapport signal/bruit</translation>
    </message>
    <message>
        <source>The tone&apos;s power against the noise&apos;s in 500 Hz</source>
        <translation>La puissance de la tonalité par rapport à celle du bruit dans 500 Hz</translation>
    </message>
    <message>
        <source>&amp;QSB</source>
        <translation>&amp;QSB</translation>
    </message>
    <message>
        <source>QSB</source>
        <translation>QSB</translation>
    </message>
    <message>
        <source>The callers&apos; signals fade, each at its own rate</source>
        <translation>Les signaux des appelants fluctuent, chacun à son rythme</translation>
    </message>
    <message>
        <source>&amp;Flutter</source>
        <translation>&amp;Flutter</translation>
    </message>
    <message>
        <source>Flutter</source>
        <translation>Flutter</translation>
    </message>
    <message>
        <source>Some callers flutter, as over the pole</source>
        <translation>Certains appelants ont du flutter, comme par la voie polaire</translation>
    </message>
    <message>
        <source>Stat&amp;ic (QRN):</source>
        <translation>Parasi&amp;tes (QRN)&#xa0;:</translation>
    </message>
    <message>
        <source>Static (QRN)</source>
        <translation>Parasites (QRN)</translation>
    </message>
    <message>
        <source>Ot&amp;her stations (QRM):</source>
        <translation>A&amp;utres stations (QRM)&#xa0;:</translation>
    </message>
    <message>
        <source>Other stations (QRM)</source>
        <translation>Autres stations (QRM)</translation>
    </message>
    <message>
        <source>Callers</source>
        <translation>Appelants</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>&amp;Activité&#xa0;:</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>How many callers a CQ brings: half of it on average</source>
        <translation>Combien d&apos;appelants un CQ amène&#xa0;: la moitié en moyenne</translation>
    </message>
    <message>
        <source>Run len&amp;gth:</source>
        <translation>&amp;Durée du run&#xa0;:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Run length</source>
        <translation>Durée du run</translation>
    </message>
    <message>
        <source>How long a run lasts</source>
        <translation>La durée d&apos;un run</translation>
    </message>
    <message>
        <source>Callers who make mis&amp;takes (LIDs)</source>
        <translation>Appelants ine&amp;xpérimentés (LID)</translation>
    </message>
    <message>
        <source>Callers who make mistakes (LIDs)</source>
        <translation>Appelants inexpérimentés (LID)</translation>
    </message>
    <message>
        <source>Some callers send another RST, an exchange wrong at first, call out of turn or miss their call once</source>
        <translation>Certains appelants envoient un autre RST, un échange d&apos;abord faux, appellent hors de leur tour ou manquent une fois leur indicatif</translation>
    </message>
    <message>
        <source>&amp;Where callers come from:</source>
        <translation>&amp;Origine des appelants&#xa0;:</translation>
    </message>
    <message>
        <source>Where callers come from</source>
        <translation>Origine des appelants</translation>
    </message>
    <message>
        <source>&amp;Open file...</source>
        <translation>Ouvr&amp;ir un fichier...</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Chooses the callsign list or the contest log the callers come from</source>
        <translation>Choisit la liste d&apos;indicatifs ou le log de concours d&apos;où viennent les appelants</translation>
    </message>
    <message>
        <source>Key and logger</source>
        <translation>Manipulateur et logiciel de log</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>T&amp;ype de manipulateur&#xa0;:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Type de manipulateur</translation>
    </message>
    <message>
        <source>How the Control keys or a MIDI key adapter key: a straight key, or paddles</source>
        <translation>Comment manipulent les touches Ctrl ou un adaptateur MIDI&#xa0;: en manipulateur droit ou en palettes</translation>
    </message>
    <message>
        <source>Re&amp;verse paddles</source>
        <translation>Inver&amp;ser les palettes</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Inverser les palettes</translation>
    </message>
    <message>
        <source>MI&amp;DI input:</source>
        <translation>&amp;Entrée MIDI&#xa0;:</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <source>The MIDI key adapter keyed from</source>
        <translation>L&apos;adaptateur MIDI qui manipule</translation>
    </message>
    <message>
        <source>Let a contest logger ke&amp;y through UDP port</source>
        <translation>&amp;Keyer réseau&#xa0;: logiciel de log sur le port UDP</translation>
    </message>
    <message>
        <source>Let a contest logger key</source>
        <translation>Laisser un logiciel de log manipuler</translation>
    </message>
    <message>
        <source>Listens for the network keyer protocol contest loggers speak</source>
        <translation>Écoute le protocole réseau de keyer que parlent les logiciels de concours</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>Port UDP</translation>
    </message>
    <message>
        <source>The port your logger keys to</source>
        <translation>Le port vers lequel votre logiciel de log manipule</translation>
    </message>
    <message>
        <source>Also from other machines</source>
        <translation>Aussi depuis d&apos;autres machines</translation>
    </message>
    <message>
        <source>Listens on every address, not only on this machine&apos;s own</source>
        <translation>Écoute sur toutes les adresses, pas seulement sur celle de cette machine</translation>
    </message>
    <message>
        <source>Resu&amp;lt</source>
        <translation>Résu&amp;ltat</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>The log check&apos;s marks, the score and the best runs of the contest</source>
        <translation>Les marques de la vérification du log, le score et les meilleurs runs du concours</translation>
    </message>
    <message>
        <source>Rate per five minutes</source>
        <translation>Cadence par cinq minutes</translation>
    </message>
    <message>
        <source>QSOs per hour in each five minutes of the run</source>
        <translation>QSO par heure dans chaque tranche de cinq minutes du run</translation>
    </message>
    <message numerus="yes">
        <source> (%n lines left out: no call or no whole QSO on them)</source>
        <translation>
            <numerusform> (%n ligne écartée&#xa0;: sans indicatif ou sans QSO complet)</numerusform>
            <numerusform> (%n lignes écartées&#xa0;: sans indicatif ou sans QSO complet)</numerusform>
        </translation>
    </message>
    <message>
        <source> Only its first stations are kept.</source>
        <translation> Seules ses premières stations sont gardées.</translation>
    </message>
    <message numerus="yes">
        <source>%n stations read%1.%2</source>
        <translation>
            <numerusform>%n station lue%1.%2</numerusform>
            <numerusform>%n stations lues%1.%2</numerusform>
        </translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>F1 CQ, F2 exchange, F3 TU, F4 my call, F5 his call, F6 QSO B4, F7 ?, F8 AGN, F12 wipe. Enter sends what the QSO calls for; Insert or ; call and exchange; + TU and log; Shift+Enter logs without sending. Space and Tab: the next field. Up and Down: RIT; Page Up and Page Down: speed. The Control keys are the paddles. Escape stops what is being sent, then the run.</source>
        <translation>F1 CQ, F2 échange, F3 TU, F4 mon indicatif, F5 son indicatif, F6 QSO B4, F7&#xa0;?, F8 AGN, F12 effacer. Entrée envoie ce que le QSO demande&#xa0;; Inser ou&#xa0;; indicatif et échange&#xa0;; + TU et log&#xa0;; Maj+Entrée note au log sans envoyer. Espace et Tab&#xa0;: le champ suivant. Haut et Bas&#xa0;: RIT&#xa0;; Page préc. et Page suiv.&#xa0;: vitesse. Les touches Ctrl sont les palettes. Échap arrête ce qui est envoyé, puis le run.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Reading the contests…</source>
        <translation>Lecture des concours…</translation>
    </message>
    <message>
        <source>The log is written to %1.</source>
        <translation>Le log est écrit dans %1.</translation>
    </message>
    <message>
        <source>The log could not be written to %1: %2</source>
        <translation>Le log n&apos;a pas pu être écrit dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reading the callers&apos; file was cancelled.</source>
        <translation>La lecture du fichier des appelants a été annulée.</translation>
    </message>
    <message>
        <source>Contest log</source>
        <translation>Log de concours</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Liste d&apos;indicatifs</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr *.txt);;All files (*)</source>
        <translation>Logs Cabrillo (*.log *.cbr *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>Listes d&apos;indicatifs (*.txt *.scp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file holds no station that may call in %1.</source>
        <translation>Le fichier ne contient aucune station qui puisse appeler dans %1.</translation>
    </message>
    <message>
        <source>The run is over: %1 QSOs logged, %2 verified, score %3.</source>
        <translation>Le run est terminé&#xa0;: %1 QSO notés, %2 vérifiés, score %3.</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr);;All files (*)</source>
        <translation>Logs Cabrillo (*.log *.cbr);;Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1 left · %n QSOs</source>
        <translation>
            <numerusform>reste %1 · %n QSO</numerusform>
            <numerusform>reste %1 · %n QSO</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n points</source>
        <translation>
            <numerusform> · %n point</numerusform>
            <numerusform> · %n points</numerusform>
        </translation>
    </message>
    <message>
        <source> · %1 an hour · %2 WPM · RIT %3 Hz</source>
        <translation> · %1 par heure · %2 mpm · RIT %3 Hz</translation>
    </message>
    <message>
        <source>No logger keys now.</source>
        <translation>Aucun logiciel de log ne manipule pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Opening the port…</source>
        <translation>Ouverture du port…</translation>
    </message>
    <message>
        <source>A logger keys through UDP port %1 of %2.</source>
        <translation>Un logiciel de log manipule par le port UDP %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>every address</source>
        <translation>toutes les adresses</translation>
    </message>
    <message>
        <source>this machine only</source>
        <translation>cette machine seulement</translation>
    </message>
    <message>
        <source>Your logger&apos;s log</source>
        <translation>Le log de votre logiciel</translation>
    </message>
    <message>
        <source>Your logger&apos;s log: %1 QSOs, %2 verified, score %3.</source>
        <translation>Le log de votre logiciel&#xa0;: %1 QSO, %2 vérifiés, score %3.</translation>
    </message>
    <message>
        <source>%1-%2 min</source>
        <translation>%1-%2 min</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>vérifié</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>doublon</translation>
    </message>
    <message>
        <source>not in the caller&apos;s log</source>
        <translation>absent du log de l&apos;appelant</translation>
    </message>
    <message>
        <source>wrong call: %1 is right</source>
        <translation>indicatif faux&#xa0;: %1 est juste</translation>
    </message>
    <message>
        <source>wrong %1</source>
        <extracomment>%1: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>%1&#xa0;: faux</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1: score %2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&#xa0;: score %2&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;QSOs: %1 logged, %2 verified. Points: %3 claimed, %4 verified. Multipliers: %5. Ran %6 of its minutes%7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;QSO&#xa0;: %1 notés, %2 vérifiés. Points&#xa0;: %3 annoncés, %4 vérifiés. Multiplicateurs&#xa0;: %5. Durée jouée&#xa0;: %6 min%7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source> (stopped early: practice, not a best run)</source>
        <translation> (arrêté avant la fin&#xa0;: entraînement, pas un meilleur run)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not verified:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Non vérifiés&#xa0;:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best runs&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Meilleurs runs&lt;/b&gt; (%1)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;aucun pour l&apos;instant&lt;/p&gt;</translation>
    </message>
    <message>
        <source>QSOs per hour</source>
        <translation>QSO par heure</translation>
    </message>
    <message>
        <source>Minutes into the run</source>
        <translation>Minutes depuis le début du run</translation>
    </message>
    <message>
        <source>%1: %2 an hour</source>
        <translation>%1&#xa0;: %2 par heure</translation>
    </message>
    <message>
        <source>No rate: the run was shorter than a block.</source>
        <translation>Pas de cadence&#xa0;: le run a été plus court qu&apos;une tranche.</translation>
    </message>
    <message>
        <source>%1: score %2, %3 QSOs verified in %4 min</source>
        <translation>%1&#xa0;: score %2, %3 QSO vérifiés en %4 min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>State or power</source>
        <translation>État ou puissance</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Member number or state</source>
        <translation>Numéro de membre ou État</translation>
    </message>
    <message>
        <source>State or country</source>
        <translation>État ou pays</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>the start of the contest</source>
        <translation>début du concours</translation>
    </message>
    <message>
        <source>its middle</source>
        <translation>milieu du concours</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>fin du concours</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>Indicatifs générés</translation>
    </message>
    <message>
        <source>A callsign list file</source>
        <translation>Un fichier de liste d&apos;indicatifs</translation>
    </message>
    <message>
        <source>A contest log (Cabrillo)</source>
        <translation>Un log de concours (Cabrillo)</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>Manipulateur droit</translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation>Iambique A</translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation>Iambique B</translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation>Ultimatic</translation>
    </message>
    <message>
        <source>The contests could not be read, so no run can start.</source>
        <translation>Les concours n&apos;ont pas pu être lus&#xa0;: aucun run ne peut démarrer.</translation>
    </message>
    <message>
        <source>Give your call in the set-up first.</source>
        <translation>Donnez d&apos;abord votre indicatif dans les réglages.</translation>
    </message>
    <message>
        <source>%1 is no callsign: give yours in the set-up.</source>
        <translation>%1 n&apos;est pas un indicatif&#xa0;: donnez le vôtre dans les réglages.</translation>
    </message>
    <message>
        <source>%1 asks for your %2: give it in the set-up.</source>
        <extracomment>%1: the contest; %2: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>%1 demande votre %2&#xa0;: donnez-le dans les réglages.</translation>
    </message>
    <message>
        <source>RST</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>RST</translation>
    </message>
    <message>
        <source>number</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>numéro</translation>
    </message>
    <message>
        <source>zone</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>zone</translation>
    </message>
    <message>
        <source>state or power</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>État ou puissance</translation>
    </message>
    <message>
        <source>name</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>prénom</translation>
    </message>
    <message>
        <source>member number or state</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>numéro de membre ou État</translation>
    </message>
    <message>
        <source>state or country</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>État ou pays</translation>
    </message>
    <message>
        <source>class</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>classe</translation>
    </message>
    <message>
        <source>section</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>section</translation>
    </message>
    <message>
        <source>My zone:</source>
        <translation>Ma zone :</translation>
    </message>
    <message>
        <source>My zone</source>
        <translation>Ma zone</translation>
    </message>
    <message>
        <source>My state or power:</source>
        <translation>Mon État ou ma puissance :</translation>
    </message>
    <message>
        <source>My state or power</source>
        <translation>Mon État ou ma puissance</translation>
    </message>
    <message>
        <source>My name:</source>
        <translation>Mon prénom :</translation>
    </message>
    <message>
        <source>My name</source>
        <translation>Mon prénom</translation>
    </message>
    <message>
        <source>My member number or state:</source>
        <translation>Mon numéro de membre ou mon État :</translation>
    </message>
    <message>
        <source>My member number or state</source>
        <translation>Mon numéro de membre ou mon État</translation>
    </message>
    <message>
        <source>My state or country:</source>
        <translation>Mon État ou mon pays :</translation>
    </message>
    <message>
        <source>My state or country</source>
        <translation>Mon État ou mon pays</translation>
    </message>
    <message>
        <source>My class:</source>
        <translation>Ma classe :</translation>
    </message>
    <message>
        <source>My class</source>
        <translation>Ma classe</translation>
    </message>
    <message>
        <source>My section:</source>
        <translation>Ma section :</translation>
    </message>
    <message>
        <source>My section</source>
        <translation>Ma section</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>%1%</source>
        <extracomment>a share in per cent, &quot;87%&quot;</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesuré</translation>
    </message>
    <message>
        <source>%1: %2 (%3 of %4)</source>
        <extracomment>a character&apos;s accuracy: %2 the share, %3 of the %4 times it was sent were right</extracomment>
        <translation>%1&#xa0;: %2 (%3 sur %4)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n characters sent</source>
        <extracomment>a day&apos;s copying: %1 the day, %2 the accuracy</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %2, %n caractère envoyé</numerusform>
            <numerusform>%1&#xa0;: %2, %n caractères envoyés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sprint(s), best %2 points, up to %3 WPM</source>
        <extracomment>a day&apos;s sprints: %1 the day, %2 the best attempt&apos;s points, %3 the top speed</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %n sprint, meilleur %2 points, jusqu&apos;à %3 mpm</numerusform>
            <numerusform>%1&#xa0;: %n sprints, meilleur %2 points, jusqu&apos;à %3 mpm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, no key in time</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %2 de %n réponse à temps, aucune touche à temps</numerusform>
            <numerusform>%1&#xa0;: %2 des %n réponses à temps, aucune touche à temps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, median %3 ms</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time, %3 the median reaction time in milliseconds</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %2 de %n réponse à temps, médiane %3 ms</numerusform>
            <numerusform>%1&#xa0;: %2 des %n réponses à temps, médiane %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fist score %2, %3 WPM, spaces %4 / %5 / %6 dits (ideal 1 / 3 / 7), %n check(s)</source>
        <extracomment>a day&apos;s sending: %1 the day, %2 the fist score (0 to 100), %3 the speed, %4 to %6 the spaces between elements, characters and words, in dits</extracomment>
        <translation>
            <numerusform>%1&#xa0;: qualité de manipulation %2, %3 mpm, espaces %4 / %5 / %6 points (idéal 1 / 3 / 7), %n vérification</numerusform>
            <numerusform>%1&#xa0;: qualité de manipulation %2, %3 mpm, espaces %4 / %5 / %6 points (idéal 1 / 3 / 7), %n vérifications</numerusform>
        </translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first:</source>
        <translation>Taux de réussite par caractère, du plus faible au meilleur&#xa0;:</translation>
    </message>
    <message>
        <source>Most frequent confusions:</source>
        <translation>Confusions les plus fréquentes&#xa0;:</translation>
    </message>
    <message>
        <source>Per day:</source>
        <translation>Par jour&#xa0;:</translation>
    </message>
    <message>
        <source>Sprints per day:</source>
        <translation>Sprints par jour&#xa0;:</translation>
    </message>
    <message>
        <source>Recognition per day:</source>
        <translation>Reconnaissance par jour&#xa0;:</translation>
    </message>
    <message>
        <source>Sending per day:</source>
        <translation>Manipulation par jour&#xa0;:</translation>
    </message>
    <message>
        <source>%1 copied as %2: %3 of %4</source>
        <extracomment>a confusion: %1 was sent and copied as %2, %3 times of the %4 times it was sent</extracomment>
        <translation>%1 copié comme %2&#xa0;: %3 sur %4</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right, copy %3</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right, %3 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1 : %n QSO, %2 des champs du log justes, copie %3</numerusform>
            <numerusform>%1 : %n QSO, %2 des champs du log justes, copie %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right</extracomment>
        <translation>
            <numerusform>%1 : %n QSO, %2 des champs du log justes</numerusform>
            <numerusform>%1 : %n QSO, %2 des champs du log justes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), copy %2</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1 : %n QSO, copie %2</numerusform>
            <numerusform>%1 : %n QSO, copie %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s)</source>
        <extracomment>a day&apos;s QSOs: %1 the day</extracomment>
        <translation>
            <numerusform>%1 : %n QSO</numerusform>
            <numerusform>%1 : %n QSO</numerusform>
        </translation>
    </message>
    <message>
        <source>QSOs per day:</source>
        <translation>QSO par jour :</translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>The progress record %1 cannot be opened: %2. Tonewick runs on without keeping a record.</source>
        <extracomment>%1 is the record&apos;s file, %2 why it cannot be opened</extracomment>
        <translation>Le journal de progression %1 ne peut pas être ouvert&#xa0;: %2. Tonewick continue sans tenir de journal.</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>son dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>The progress record %1 is in use by another running Tonewick. Tonewick runs on without keeping a record.</source>
        <translation>Le journal de progression %1 est utilisé par un autre Tonewick en cours d&apos;exécution. Tonewick continue sans tenir de journal.</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>il est en lecture seule</translation>
    </message>
    <message>
        <source>The progress record %1 is damaged (%2). Tonewick leaves the file as it is. Tonewick runs on without keeping a record.</source>
        <extracomment>%2 is what the database&apos;s own check says of the damage, in English</extracomment>
        <translation>Le journal de progression %1 est endommagé (%2). Tonewick laisse le fichier tel quel. Tonewick continue sans tenir de journal.</translation>
    </message>
    <message>
        <source>it was written by a later Tonewick (record version %1)</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>il a été écrit par un Tonewick plus récent (journal en version %1)</translation>
    </message>
    <message>
        <source>There is no progress record.</source>
        <translation>Il n&apos;y a pas de journal de progression.</translation>
    </message>
    <message>
        <source>Tonewick cannot store your last check in the progress record %1: %2. It is kept in memory, with any that follow, and stored as soon as the disk allows; if Tonewick ends before then, they are lost.</source>
        <extracomment>%1 is the record&apos;s file, %2 why the disk takes no more</extracomment>
        <translation>Tonewick ne peut pas enregistrer votre dernière vérification dans le journal de progression %1&#xa0;: %2. Elle est gardée en mémoire, avec celles qui suivent, et enregistrée dès que le disque le permet&#xa0;; si Tonewick s&apos;arrête avant, elles sont perdues.</translation>
    </message>
    <message>
        <source>Tonewick could not store your last check in the progress record %1; it is lost.</source>
        <translation>Tonewick n&apos;a pas pu enregistrer votre dernière vérification dans le journal de progression %1&#xa0;; elle est perdue.</translation>
    </message>
    <message numerus="yes">
        <source>%n checks could not be stored in %2 (%3) and are lost</source>
        <extracomment>said on the terminal as the program ends: %2 is the record&apos;s file, %3 why</extracomment>
        <translation>
            <numerusform>%n vérification n&apos;a pas pu être enregistrée dans %2 (%3) et est perdue</numerusform>
            <numerusform>%n vérifications n&apos;ont pas pu être enregistrées dans %2 (%3) et sont perdues</numerusform>
        </translation>
    </message>
    <message>
        <source>no answer to a check</source>
        <extracomment>what the record&apos;s check of its file says when the database answers nothing</extracomment>
        <translation>pas de réponse à une vérification</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L&apos;exportation a été annulée.</translation>
    </message>
    <message>
        <source>The record&apos;s letter-case rule could not be set up.</source>
        <translation>La règle de casse du journal n&apos;a pas pu être mise en place.</translation>
    </message>
    <message>
        <source>It was written by a later Tonewick (record version %1).</source>
        <translation>Il a été écrit par un Tonewick plus récent (journal en version %1).</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du&#xa0;:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Au&#xa0;:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>&amp;Exercice&#xa0;:</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>All drills</source>
        <translation>Tous les exercices</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Manipulation</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Reconnaissance</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>&amp;Caractères</translation>
    </message>
    <message>
        <source>Accuracy per character, scrolled sideways</source>
        <translation>Taux de réussite par caractère, défilant sur le côté</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>Taux de réussite par caractère, du plus faible au meilleur</translation>
    </message>
    <message>
        <source>Da&amp;ys</source>
        <translation>&amp;Jours</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>Taux de réussite et caractères envoyés par jour</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>&amp;Manipulation</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>Qualité de manipulation et vitesse par jour</translation>
    </message>
    <message>
        <source>Spacin&amp;g</source>
        <translation>Es&amp;paces</translation>
    </message>
    <message>
        <source>Spaces per day, in dits</source>
        <translation>Espaces par jour, en points</translation>
    </message>
    <message>
        <source>S&amp;print</source>
        <translation>&amp;Sprint</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>Sprints par jour</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>&amp;Reconnaissance</translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation>Reconnaissance par jour</translation>
    </message>
    <message>
        <source>Most frequent &amp;confusions:</source>
        <translation>Confusions les plus &amp;fréquentes&#xa0;:</translation>
    </message>
    <message>
        <source>Most frequent confusions</source>
        <translation>Confusions les plus fréquentes</translation>
    </message>
    <message>
        <source>Figures as te&amp;xt:</source>
        <translation>Données en &amp;texte&#xa0;:</translation>
    </message>
    <message>
        <source>Figures as text</source>
        <translation>Données en texte</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>what a chart says to a screen reader when the record has nothing for it</extracomment>
        <translation>aucune donnée</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>Exportation vers %1...</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté vers %1.</translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation>L&apos;exportation a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSO</translation>
    </message>
    <message>
        <source>&amp;QSOs</source>
        <translation>&amp;QSO</translation>
    </message>
    <message>
        <source>QSOs per day</source>
        <translation>QSO par jour</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>%1 copied as %2</source>
        <translation>%1 copié comme %2</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 manqué</translation>
    </message>
    <message>
        <source>extra %1</source>
        <translation>%1 en trop</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source> Your copy ran far past what was sent: its last %L1 characters were not checked.</source>
        <translation> Votre copie dépasse de loin ce qui a été envoyé&#xa0;: ses %L1 derniers caractères n&apos;ont pas été vérifiés.</translation>
    </message>
    <message>
        <source>Group %1: %2.</source>
        <translation>Groupe %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>Aucune erreur.</translation>
    </message>
    <message>
        <source>Each group shows what was sent above your copy. Under a mistake: x wrong, ^ missed, + extra; _ stands for a character missing in a row. Choose a group to hear it again.</source>
        <translation>Chaque groupe montre ce qui a été envoyé au-dessus de votre copie. Sous une erreur&#xa0;: x faux, ^ manqué, + en trop&#xa0;; _ tient la place d&apos;un caractère manquant dans une ligne. Choisissez un groupe pour le réécouter.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is what the export writes: &quot;the loaded file cq.txt&quot;, &quot;the last groups of lesson 5&quot;</extracomment>
        <translation>Exporter %1</translation>
    </message>
    <message>
        <source>WAV audio (*.wav)</source>
        <translation>Audio WAV (*.wav)</translation>
    </message>
    <message>
        <source>FLAC audio (*.flac)</source>
        <translation>Audio FLAC (*.flac)</translation>
    </message>
    <message>
        <source>Ogg Vorbis audio (*.ogg)</source>
        <translation>Audio Ogg Vorbis (*.ogg)</translation>
    </message>
    <message>
        <source>MIDI file (*.mid)</source>
        <translation>Fichier MIDI (*.mid)</translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation>Audio MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Opus audio (*.opus)</source>
        <translation>Audio Opus (*.opus)</translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · locked · %3</source>
        <translation>Leçon %1 · nouveau %2 · verrouillée · %3</translation>
    </message>
    <message>
        <source>best %1 %</source>
        <translation>meilleur %1&#xa0;%</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>pas encore de score</translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · %3 · %4</source>
        <translation>Leçon %1 · nouveau %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>Taux de réussite par caractère, du plus faible au meilleur</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Taux de réussite (%)</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>Taux de réussite et caractères envoyés par jour</translation>
    </message>
    <message>
        <source>Characters sent</source>
        <translation>Caractères envoyés</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>Qualité de manipulation et vitesse par jour</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>Qualité de manipulation</translation>
    </message>
    <message>
        <source>Speed (WPM)</source>
        <translation>Vitesse (mpm)</translation>
    </message>
    <message>
        <source>Spaces per day, in dits (ideal 1, 3 and 7)</source>
        <translation>Espaces par jour, en points (idéal 1, 3 et 7)</translation>
    </message>
    <message>
        <source>Between elements</source>
        <translation>Entre éléments</translation>
    </message>
    <message>
        <source>Between characters</source>
        <translation>Entre caractères</translation>
    </message>
    <message>
        <source>Between words</source>
        <translation>Entre mots</translation>
    </message>
    <message>
        <source>Space (dits)</source>
        <translation>Espace (points)</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>Sprints par jour</translation>
    </message>
    <message>
        <source>Best points</source>
        <translation>Meilleurs points</translation>
    </message>
    <message>
        <source>Highest speed (WPM)</source>
        <translation>Vitesse la plus haute (mpm)</translation>
    </message>
    <message>
        <source>Top speed (WPM)</source>
        <translation>Vitesse max. (mpm)</translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation>Reconnaissance par jour</translation>
    </message>
    <message>
        <source>Answered in time (%)</source>
        <translation>Réponses à temps (%)</translation>
    </message>
    <message>
        <source>In time (%)</source>
        <translation>À temps (%)</translation>
    </message>
    <message>
        <source>Median reaction time (ms)</source>
        <translation>Temps de réaction médian (ms)</translation>
    </message>
    <message>
        <source>Reaction (ms)</source>
        <translation>Réaction (ms)</translation>
    </message>
    <message>
        <source>%1 WPM characters · %2 WPM effective · %3 ms per tick</source>
        <translation>caractères %1 mpm · effectif %2 mpm · %3 ms par tic</translation>
    </message>
    <message>
        <source>This box holds at most %L1 characters: the rest of what was pasted or typed was left out.</source>
        <translation>Cette zone contient au plus %L1 caractères&#xa0;: le reste de ce qui a été collé ou tapé a été écarté.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right: %2 %</source>
        <extracomment>%1 of the characters sent were copied right, %2 is the share in per cent</extracomment>
        <translation>
            <numerusform>%1 sur %n caractère envoyé est juste&#xa0;: %2&#xa0;%</numerusform>
            <numerusform>%1 sur %n caractères envoyés sont justes&#xa0;: %2&#xa0;%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right, %2 extra: %3 %</source>
        <extracomment>%2 is how many characters were copied where none was sent; they count against the score.</extracomment>
        <translation>
            <numerusform>%1 sur %n caractère envoyé est juste, %2 en trop&#xa0;: %3&#xa0;%</numerusform>
            <numerusform>%1 sur %n caractères envoyés sont justes, %2 en trop&#xa0;: %3&#xa0;%</numerusform>
        </translation>
    </message>
    <message>
        <source>QSOs per day</source>
        <translation>QSO par jour</translation>
    </message>
    <message>
        <source>Log fields right (%)</source>
        <translation>Champs du log justes (%)</translation>
    </message>
    <message>
        <source>Fields right (%)</source>
        <translation>Champs justes (%)</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSO</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(rien)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>You logged</source>
        <translation>Vous avez noté</translation>
    </message>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>%1: sent %2, you logged %3, %4.</source>
        <extracomment>A log&apos;s field checked: &quot;Name: sent BOB, you logged ROB, wrong.&quot;</extracomment>
        <translation>%1&#xa0;: envoyé %2, vous avez noté %3, %4.</translation>
    </message>
    <message>
        <source>What the partner copied of you</source>
        <translation>Ce que le correspondant a copié de vous</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Passage %1</translation>
    </message>
    <message>
        <source>%1, copied as: %2.</source>
        <translation>%1, copié comme&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: you meant %2; the partner copied %3. %4 %5</source>
        <translation>%1&#xa0;: vous vouliez envoyer %2&#xa0;; le correspondant a copié %3. %4 %5</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Indicatif %1</translation>
    </message>
    <message>
        <source>The partner logged you as: %1.</source>
        <translation>Le correspondant vous a noté ainsi&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>Votre copie</translation>
    </message>
    <message>
        <source>You wrote no copy.</source>
        <translation>Vous n&apos;avez rien copié.</translation>
    </message>
    <message>
        <source>Your copy: %1 %2</source>
        <translation>Votre copie&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Correspondant</translation>
    </message>
    <message>
        <source>First station</source>
        <translation>Première station</translation>
    </message>
    <message>
        <source>Second station</source>
        <translation>Deuxième station</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Indicatif</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parc</translation>
    </message>
    <message>
        <source>You logged your report as sent: %1.</source>
        <translation>Vous avez noté votre report tel qu&apos;envoyé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>Qualité de manipulation %1 sur 100</translation>
    </message>
</context>
<context>
    <name>QsoWindow</name>
    <message>
        <source>QSO</source>
        <translation>QSO</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type&#xa0;:</translation>
    </message>
    <message>
        <source>Kind of QSO</source>
        <translation>Type de QSO</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Work a partner</source>
        <translation>Trafiquer avec un correspondant</translation>
    </message>
    <message>
        <source>Copy a QSO</source>
        <translation>Copier un QSO</translation>
    </message>
    <message>
        <source>&amp;Who calls CQ:</source>
        <translation>&amp;Qui appelle CQ&#xa0;:</translation>
    </message>
    <message>
        <source>Who calls CQ</source>
        <translation>Qui appelle CQ</translation>
    </message>
    <message>
        <source>The partner calls CQ</source>
        <translation>Le correspondant appelle CQ</translation>
    </message>
    <message>
        <source>I call CQ</source>
        <translation>J&apos;appelle CQ</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>1: plain words, at your speed</source>
        <translation>1&#xa0;: mots en clair, à votre vitesse</translation>
    </message>
    <message>
        <source>2: abbreviations, near your speed, fading</source>
        <translation>2&#xa0;: abréviations, près de votre vitesse, fading</translation>
    </message>
    <message>
        <source>3: more of both, and a second station calling</source>
        <translation>3&#xa0;: davantage des deux, et une deuxième station qui appelle</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Your speed in words per minute</source>
        <translation>Votre vitesse en mots par minute</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> mpm</translation>
    </message>
    <message>
        <source>Ke&amp;yer:</source>
        <translation>Manip&amp;ulateur&#xa0;:</translation>
    </message>
    <message>
        <source>Keyer</source>
        <translation>Manipulateur</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>Manipulateur droit</translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation>Iambique A</translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation>Iambique B</translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation>Ultimatic</translation>
    </message>
    <message>
        <source>Re&amp;verse paddles</source>
        <translation>Inverser les pa&amp;lettes</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Inverser les palettes</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>Vérifi&amp;er</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>QSO status</source>
        <translation>État du QSO</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . / (with the focus anywhere but in a text box)</source>
        <translation>Manipulateur droit&#xa0;: Espace ou Ctrl gauche · Palettes&#xa0;: Ctrl gauche/droite, [ ], . / (le focus ailleurs que dans une zone de texte)</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>Touches qui manipulent</translation>
    </message>
    <message>
        <source>Your &amp;over:</source>
        <translation>Votre &amp;passage&#xa0;:</translation>
    </message>
    <message>
        <source>Your over, keyed by the program on Enter</source>
        <translation>Votre passage, manipulé par le programme sur Entrée</translation>
    </message>
    <message>
        <source>Se&amp;nd</source>
        <translation>Envo&amp;yer</translation>
    </message>
    <message>
        <source>Send your over</source>
        <translation>Envoyer votre passage</translation>
    </message>
    <message>
        <source>&amp;Copy:</source>
        <translation>&amp;Copie&#xa0;:</translation>
    </message>
    <message>
        <source>Your copy of what you hear</source>
        <translation>Votre copie de ce que vous entendez</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Indicatif</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <source>Number or park</source>
        <translation>Numéro ou parc</translation>
    </message>
    <message>
        <source>&amp;Partner:</source>
        <translation>C&amp;orrespondant&#xa0;:</translation>
    </message>
    <message>
        <source>Partner&apos;s call</source>
        <translation>Indicatif du correspondant</translation>
    </message>
    <message>
        <source>Partner&apos;s RST</source>
        <translation>RST du correspondant</translation>
    </message>
    <message>
        <source>Partner&apos;s name</source>
        <translation>Prénom du correspondant</translation>
    </message>
    <message>
        <source>Partner&apos;s QTH</source>
        <translation>QTH du correspondant</translation>
    </message>
    <message>
        <source>Partner&apos;s number or park</source>
        <translation>Numéro ou parc du correspondant</translation>
    </message>
    <message>
        <source>Second stat&amp;ion:</source>
        <translation>Deu&amp;xième station&#xa0;:</translation>
    </message>
    <message>
        <source>Second station&apos;s call</source>
        <translation>Indicatif de la deuxième station</translation>
    </message>
    <message>
        <source>Second station&apos;s RST</source>
        <translation>RST de la deuxième station</translation>
    </message>
    <message>
        <source>Second station&apos;s name</source>
        <translation>Prénom de la deuxième station</translation>
    </message>
    <message>
        <source>Second station&apos;s QTH</source>
        <translation>QTH de la deuxième station</translation>
    </message>
    <message>
        <source>Second station&apos;s number or park</source>
        <translation>Numéro ou parc de la deuxième station</translation>
    </message>
    <message>
        <source>RST s&amp;ent:</source>
        <translation>R&amp;ST envoyé&#xa0;:</translation>
    </message>
    <message>
        <source>RST you sent</source>
        <translation>RST que vous avez envoyé</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>&amp;Résultat&#xa0;:</translation>
    </message>
    <message>
        <source>Result of the QSO</source>
        <translation>Résultat du QSO</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the QSO data…</source>
        <translation>Lecture des données de QSO…</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>À vous.</translation>
    </message>
    <message>
        <source>No QSO can be made: the QSO data could not be read (%1).</source>
        <translation>Aucun QSO n&apos;est possible&#xa0;: les données de QSO n&apos;ont pas pu être lues (%1).</translation>
    </message>
    <message>
        <source>Some of the QSO data was left out: %1.</source>
        <translation>Une partie des données de QSO a été écartée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Choose a kind of QSO and press Start.</source>
        <translation>Choisissez un type de QSO et appuyez sur Démarrer.</translation>
    </message>
    <message>
        <source>&amp;First station:</source>
        <translation>Première stat&amp;ion&#xa0;:</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parc</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Listen: the partner calls CQ. Answer it with its call and yours, by key or under Your over.</source>
        <translation>Écoutez&#xa0;: le correspondant appelle CQ. Répondez avec son indicatif et le vôtre, au manipulateur ou sous Votre passage.</translation>
    </message>
    <message>
        <source>Call CQ, by key or typed under Your over.</source>
        <translation>Appelez CQ, au manipulateur ou en tapant sous Votre passage.</translation>
    </message>
    <message>
        <source>Copy the QSO: write what you hear under Copy, and the log of both stations.</source>
        <translation>Copiez le QSO&#xa0;: écrivez ce que vous entendez sous Copie, et le log des deux stations.</translation>
    </message>
    <message>
        <source>The QSO is over. Fill in the log and your copy, then Check.</source>
        <translation>Le QSO est terminé. Remplissez le log et votre copie, puis Vérifier.</translation>
    </message>
    <message>
        <source>The partner is sending.</source>
        <translation>Le correspondant émet.</translation>
    </message>
    <message>
        <source>Stopped. Fill in the log and your copy, then Check.</source>
        <translation>Arrêté. Remplissez le log et votre copie, puis Vérifier.</translation>
    </message>
</context>
<context>
    <name>RecognitionWindow</name>
    <message>
        <source>Recognition</source>
        <translation>Reconnaissance</translation>
    </message>
    <message>
        <source>Answer &amp;window:</source>
        <translation>Délai de &amp;réponse&#xa0;:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Answer window</source>
        <translation>Délai de réponse</translation>
    </message>
    <message>
        <source>Seconds from the end of a character within which its key counts as in time</source>
        <translation>Secondes après la fin d&apos;un caractère pendant lesquelles sa touche compte comme à temps</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Starts sounding characters; type each one as you recognise it</source>
        <translation>Commence à jouer des caractères&#xa0;; tapez chacun dès que vous le reconnaissez</translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation>&amp;Arrêter (Échap)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stops and shows the result</source>
        <translation>Arrête et affiche le résultat</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s characters to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Écrit les caractères de la dernière série dans un fichier son ou MIDI, avec un corrigé en texte à côté</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Touche&#xa0;:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Type the character you heard; no Enter needed</source>
        <translation>Tapez le caractère entendu&#xa0;; pas besoin d&apos;Entrée</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>Rés&amp;ultat&#xa0;:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Per character, slowest first: the share answered in time and the median reaction time</source>
        <translation>Par caractère, du plus lent au plus rapide&#xa0;: la part des réponses à temps et le temps de réaction médian</translation>
    </message>
    <message>
        <source>No characters are unlocked yet.</source>
        <translation>Aucun caractère n&apos;est encore débloqué.</translation>
    </message>
    <message>
        <source>It was %1: type %1 to go on.</source>
        <translation>C&apos;était %1&#xa0;: tapez %1 pour continuer.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Pas encore de réponse.</translation>
    </message>
    <message>
        <source>Per character, slowest first:</source>
        <translation>Par caractère, du plus lent au plus rapide&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n answered</source>
        <translation>
            <numerusform>%n réponse</numerusform>
            <numerusform>%n réponses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), no key</source>
        <extracomment>%1 is the character, %2 the share of its answers in time, %3 of %4 came in time</extracomment>
        <translation>%1&#xa0;: %2&#xa0;% à temps (%3 sur %4), aucune touche</translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), median %5 ms</source>
        <extracomment>as above, and %5 the median reaction time in milliseconds</extracomment>
        <translation>%1&#xa0;: %2&#xa0;% à temps (%3 sur %4), médiane %5 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n in time.</source>
        <extracomment>%1 of the answers came in time</extracomment>
        <translation>
            <numerusform>%1 sur %n à temps.</numerusform>
            <numerusform>%1 sur %n à temps.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendingWindow</name>
    <message>
        <source>Sending</source>
        <translation>Manipulation</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>Manip&amp;ulateur&#xa0;:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Manipulateur</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>Manipulateur droit</translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation>Iambique A</translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation>Iambique B</translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation>Ultimatic</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Keyer speed in words per minute</source>
        <translation>Vitesse du keyer en mots par minute</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> mpm</translation>
    </message>
    <message>
        <source>&amp;Reverse paddles</source>
        <translation>&amp;Inverser les palettes</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Inverser les palettes</translation>
    </message>
    <message>
        <source>&amp;MIDI input:</source>
        <translation>Entrée &amp;MIDI&#xa0;:</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <source>MIDI input status</source>
        <translation>État de l&apos;entrée MIDI</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texte à manipuler</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . /</source>
        <translation>Manipulateur droit&#xa0;: Espace ou Ctrl gauche · Palettes&#xa0;: Ctrl gauche/droite, [ ], . /</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>Touches qui manipulent</translation>
    </message>
    <message>
        <source>MIDI notes that key</source>
        <translation>Notes MIDI qui manipulent</translation>
    </message>
    <message>
        <source>&amp;New groups</source>
        <translation>&amp;Nouveaux groupes</translation>
    </message>
    <message>
        <source>New groups</source>
        <translation>Nouveaux groupes</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>Vérifi&amp;er</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Decoded text</source>
        <translation>Texte décodé</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>Qualité de manipulation</translation>
    </message>
    <message>
        <source>Fist report</source>
        <translation>Bilan de manipulation</translation>
    </message>
    <message>
        <source>Characters keyed least evenly</source>
        <translation>Caractères manipulés le moins régulièrement</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Picture of what was keyed</source>
        <translation>Image de ce qui a été manipulé</translation>
    </message>
    <message>
        <source>MIDI key adapter: note %1 keys the tone itself; notes %2 and %3 (or %4 and %5) are the dit and dah paddles; Note On and Note Off on any channel.</source>
        <extracomment>The MIDI notes a key adapter sends, from the adapters&apos; one table.</extracomment>
        <translation>Adaptateur MIDI&#xa0;: la note %1 manipule la tonalité elle-même&#xa0;; les notes %2 et %3 (ou %4 et %5) sont les palettes point et trait&#xa0;; Note On et Note Off sur n&apos;importe quel canal.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Nothing was keyed, so there is nothing to check.</source>
        <translation>Rien n&apos;a été manipulé&#xa0;: il n&apos;y a rien à vérifier.</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>Qualité de manipulation %1 sur 100</translation>
    </message>
    <message>
        <source>Least even: %1</source>
        <translation>Le moins régulier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Each mark and space keyed as a bar, the ideal timing beneath; the least even are red and flagged. %1</source>
        <translation>Chaque marque et chaque espace manipulés sous forme de barre, le rythme idéal en dessous&#xa0;; les moins réguliers sont en rouge et signalés. %1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>the fist report read out: %1 the score, %2 the table&apos;s rows, %3 the least even characters (or nothing)</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Tonewick cannot save its settings in %1: %2. What you change stays in use until Tonewick ends, and is saved as soon as the file can be written.</source>
        <extracomment>%1 is the settings file, %2 why it cannot be written</extracomment>
        <translation>Tonewick ne peut pas enregistrer ses paramètres dans %1&#xa0;: %2. Ce que vous modifiez reste en vigueur jusqu&apos;à la fermeture de Tonewick, et est enregistré dès que le fichier peut être écrit.</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>un dossier porte son nom</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>le fichier ne peut pas être écrit</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>&amp;Instrument:</source>
        <translation>&amp;Instrument&#xa0;:</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>Vol&amp;ume&#xa0;:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Synthesizer &amp;level:</source>
        <translation>Niveau du s&amp;ynthétiseur&#xa0;:</translation>
    </message>
    <message>
        <source>Built-in synthesizer level</source>
        <translation>Niveau du synthétiseur intégré</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>&amp;Effective speed (Farnsworth):</source>
        <translation>Vitesse &amp;effective (Farnsworth)&#xa0;:</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>Vitesse effective (Farnsworth)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> mpm</translation>
    </message>
    <message>
        <source>&amp;Tone pitch:</source>
        <translation>&amp;Fréquence de la tonalité&#xa0;:</translation>
    </message>
    <message>
        <source>Click-free tone pitch</source>
        <translation>Fréquence de la tonalité sans clics</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Rise ti&amp;me:</source>
        <translation>&amp;Temps de montée&#xa0;:</translation>
    </message>
    <message>
        <source>Click-free tone rise time</source>
        <translation>Temps de montée de la tonalité sans clics</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Band conditions</source>
        <translation>Conditions de bande</translation>
    </message>
    <message>
        <source>&amp;Noise</source>
        <translation>&amp;Bruit</translation>
    </message>
    <message>
        <source>Band noise</source>
        <translation>Bruit de bande</translation>
    </message>
    <message>
        <source>Signal to noise and the receiver filter shape the noise</source>
        <translation>Le rapport signal/bruit et le filtre du récepteur façonnent le bruit</translation>
    </message>
    <message>
        <source>Si&amp;gnal to noise:</source>
        <translation>&amp;Rapport signal/bruit&#xa0;:</translation>
    </message>
    <message>
        <source>Signal-to-noise ratio in 500 Hz</source>
        <translation>Rapport signal/bruit dans 500 Hz</translation>
    </message>
    <message>
        <source>Receiver &amp;filter:</source>
        <translation>Filtre du ré&amp;cepteur&#xa0;:</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth</source>
        <translation>Bande passante du filtre du récepteur</translation>
    </message>
    <message>
        <source>Fa&amp;ding (QSB):</source>
        <translation>Fadin&amp;g (QSB)&#xa0;:</translation>
    </message>
    <message>
        <source>Fading</source>
        <translation>Fading</translation>
    </message>
    <message>
        <source>&amp;Static (QRN):</source>
        <translation>Parasites (QR&amp;N)&#xa0;:</translation>
    </message>
    <message>
        <source>Static crashes</source>
        <translation>Parasites atmosphériques</translation>
    </message>
    <message>
        <source>Other stations (&amp;QRM):</source>
        <translation>Autres stations (&amp;QRM)&#xa0;:</translation>
    </message>
    <message>
        <source>Other stations</source>
        <translation>Autres stations</translation>
    </message>
    <message>
        <source>P&amp;review</source>
        <translation>Éc&amp;outer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Plays PARIS with the chosen sound at the current speed</source>
        <translation>Joue PARIS avec le son choisi à la vitesse actuelle</translation>
    </message>
    <message>
        <source>Lang&amp;uage:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of the windows, from the next start of Tonewick</source>
        <translation>La langue des fenêtres, dès le prochain démarrage de Tonewick</translation>
    </message>
    <message>
        <source>Takes effect when Tonewick starts again.</source>
        <translation>Prend effet au prochain démarrage de Tonewick.</translation>
    </message>
    <message>
        <source>Bre&amp;ak-in:</source>
        <translation>Bre&amp;ak-in&#xa0;:</translation>
    </message>
    <message>
        <source>Break-in</source>
        <translation>Break-in</translation>
    </message>
    <message>
        <source>What the band and the stations do while you key</source>
        <translation>Ce que font la bande et les stations pendant que vous manipulez</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Spea&amp;king voice:</source>
        <translation>Voix de &amp;synthèse&#xa0;:</translation>
    </message>
    <message>
        <source>Speaking voice</source>
        <translation>Voix de synthèse</translation>
    </message>
    <message>
        <source>Speec&amp;h rate:</source>
        <translation>Débit de &amp;parole&#xa0;:</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Débit de parole</translation>
    </message>
    <message>
        <source> words per minute</source>
        <translation> mots par minute</translation>
    </message>
    <message>
        <source>Speech v&amp;olume:</source>
        <translation>Volu&amp;me de la voix&#xa0;:</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Volume de la voix</translation>
    </message>
    <message>
        <source> %</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>Spell calls &amp;with:</source>
        <translation>Épeler les indicatifs a&amp;vec&#xa0;:</translation>
    </message>
    <message>
        <source>Spell calls and characters with</source>
        <translation>Épeler les indicatifs et les caractères avec</translation>
    </message>
    <message>
        <source>Say a&amp;bbreviations as their meaning (TNX: thanks)</source>
        <translation>&amp;Dire les abréviations en clair (TNX&#xa0;: thanks)</translation>
    </message>
    <message>
        <source>Sa&amp;y the answer in drills:</source>
        <translation>Dire la réponse dans les e&amp;xercices&#xa0;:</translation>
    </message>
    <message>
        <source>Say the answer in drills</source>
        <translation>Dire la réponse dans les exercices</translation>
    </message>
    <message>
        <source>In the Lessons, Sprint and Recognition windows</source>
        <translation>Dans les fenêtres Leçons, Sprint et Reconnaissance</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont; the package fluid-soundfont-gm provides one (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas. fluid-soundfont-gm is the name of a Debian package.</extracomment>
        <translation>Le synthétiseur intégré n&apos;a trouvé aucune soundfont General MIDI ; le paquet fluid-soundfont-gm en fournit une (cherché : %1). Tonewick continue sans son.</translation>
    </message>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas</extracomment>
        <translation>Le synthétiseur intégré n&apos;a trouvé aucune soundfont General MIDI (cherché : %1). Tonewick continue sans son.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1. Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file</extracomment>
        <translation>Le synthétiseur intégré n&apos;a pas pu charger la soundfont %1. Tonewick continue sans son.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1 (%2). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file; %2: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>Le synthétiseur intégré n&apos;a pas pu charger la soundfont %1 (%2). Tonewick continue sans son.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started. Tonewick goes on without sound.</source>
        <translation>Le synthétiseur intégré n&apos;a pas pu démarrer. Tonewick continue sans son.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started (%1). Tonewick goes on without sound.</source>
        <extracomment>%1: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>Le synthétiseur intégré n&apos;a pas pu démarrer (%1). Tonewick continue sans son.</translation>
    </message>
    <message>
        <source>The built-in synthesizer has nothing to sound through: no sound server answered and no sound card could be opened (tried %1). Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;. Tonewick goes on without sound.</source>
        <extracomment>%1: the audio drivers tried (pulseaudio, alsa, ...), separated by commas. &quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>Le synthétiseur intégré n&apos;a rien par où sonner : aucun serveur de son n&apos;a répondu et aucune carte son n&apos;a pu être ouverte (essayé : %1). Démarrez le serveur de son (PulseAudio ou PipeWire) ou choisissez un port MIDI dans « Configuration » &gt; « Périphérique MIDI ». Tonewick continue sans son.</translation>
    </message>
    <message>
        <source>The built-in synthesizer is not open.</source>
        <translation>Le synthétiseur intégré n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The built-in synthesizer does not take this MIDI message.</source>
        <translation>Le synthétiseur intégré ne prend pas ce message MIDI.</translation>
    </message>
    <message>
        <source>The built-in synthesizer refused a MIDI message.</source>
        <translation>Le synthétiseur intégré a refusé un message MIDI.</translation>
    </message>
    <message>
        <source>The built-in synthesizer&apos;s sound output has stopped taking notes.</source>
        <translation>La sortie son du synthétiseur intégré ne prend plus de notes.</translation>
    </message>
    <message>
        <source>The sound server has gone away, so the built-in synthesizer is silent. It sounds again as soon as a sound server runs. Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;.</source>
        <extracomment>&quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>Le serveur de son a disparu, le synthétiseur intégré est donc muet. Il sonnera de nouveau dès qu&apos;un serveur de son tournera. Démarrez le serveur de son (PulseAudio ou PipeWire) ou choisissez un port MIDI dans « Configuration » &gt; « Périphérique MIDI ».</translation>
    </message>
</context>
<context>
    <name>SpokenSetDialog</name>
    <message>
        <source>Export spoken set</source>
        <translation>Exporter une série parlée</translation>
    </message>
    <message>
        <source>Each item is sent in Morse, then said, then sent again: a set to copy by ear, anywhere.</source>
        <translation>Chaque item est envoyé en Morse, puis dit, puis envoyé à nouveau&#xa0;: une série à copier à l&apos;oreille, n&apos;importe où.</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Source&#xa0;:</translation>
    </message>
    <message>
        <source>Source of the items</source>
        <translation>Source des items</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Text or list file</source>
        <translation>Fichier texte ou de liste</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Chercher le fichier</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Leçon&#xa0;:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>How ma&amp;ny:</source>
        <translation>&amp;Combien&#xa0;:</translation>
    </message>
    <message>
        <source>How many words or callsigns</source>
        <translation>Combien de mots ou d&apos;indicatifs</translation>
    </message>
    <message>
        <source>Character spee&amp;d:</source>
        <translation>&amp;Vitesse des caractères&#xa0;:</translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation>Vitesse des caractères</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> mpm</translation>
    </message>
    <message>
        <source>Effecti&amp;ve speed:</source>
        <translation>Vitesse &amp;effective&#xa0;:</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>Vitesse effective (Farnsworth)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Pa&amp;use around the voice:</source>
        <translation>Pa&amp;use autour de la voix&#xa0;:</translation>
    </message>
    <message>
        <source>Pause around the voice</source>
        <translation>Pause autour de la voix</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Gap between items:</source>
        <translation>&amp;Intervalle entre items&#xa0;:</translation>
    </message>
    <message>
        <source>Gap between items</source>
        <translation>Intervalle entre items</translation>
    </message>
    <message>
        <source>&amp;Morse sounds:</source>
        <translation>Le &amp;Morse sonne&#xa0;:</translation>
    </message>
    <message>
        <source>Times the Morse sounds</source>
        <translation>Nombre de fois où le Morse sonne</translation>
    </message>
    <message>
        <source>The first before the voice, the others after it</source>
        <translation>La première avant la voix, les autres après</translation>
    </message>
    <message>
        <source> times</source>
        <translation> fois</translation>
    </message>
    <message>
        <source>Voice sa&amp;ys it:</source>
        <translation>La voix le &amp;dit&#xa0;:</translation>
    </message>
    <message>
        <source>Times the voice says it</source>
        <translation>Nombre de fois où la voix le dit</translation>
    </message>
    <message>
        <source>Fi&amp;xed pitch:</source>
        <translation>&amp;Hauteur fixe&#xa0;:</translation>
    </message>
    <message>
        <source>Fixed pitch</source>
        <translation>Hauteur fixe</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>&amp;Random pitch per item (500 to 900 Hz)</source>
        <translation>Hauteur aléatoi&amp;re par item (500 à 900 Hz)</translation>
    </message>
    <message>
        <source>Cour&amp;tesy tone between items</source>
        <translation>&amp;Tonalité de courtoisie entre items</translation>
    </message>
</context>
<context>
    <name>SprintWindow</name>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>&amp;What is sent:</source>
        <translation>&amp;Ce qui est envoyé&#xa0;:</translation>
    </message>
    <message>
        <source>What is sent</source>
        <translation>Ce qui est envoyé</translation>
    </message>
    <message>
        <source>Generated callsigns, callsigns from a list file, common English words, or abbreviations and Q codes</source>
        <translation>Indicatifs générés, indicatifs d&apos;un fichier de liste, mots anglais courants, ou abréviations et codes Q</translation>
    </message>
    <message>
        <source>List &amp;file...</source>
        <translation>Fichier de &amp;liste...</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>Fichier de liste</translation>
    </message>
    <message>
        <source>Chooses the file of callsigns, one a line</source>
        <translation>Choisit le fichier d&apos;indicatifs, un par ligne</translation>
    </message>
    <message>
        <source>Start s&amp;peed:</source>
        <translation>&amp;Vitesse de départ&#xa0;:</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> mpm</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>Vitesse de départ</translation>
    </message>
    <message>
        <source>Words per minute of the first item</source>
        <translation>Mots par minute du premier item</translation>
    </message>
    <message>
        <source>Fi&amp;xed speed</source>
        <translation>Vitesse fi&amp;xe</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Vitesse fixe</translation>
    </message>
    <message>
        <source>Keeps the start speed for every item; such practice is kept apart from the best attempts</source>
        <translation>Garde la vitesse de départ pour chaque item&#xa0;; cet entraînement est tenu à l&apos;écart des meilleurs essais</translation>
    </message>
    <message>
        <source>Different p&amp;itch per item</source>
        <translation>&amp;Hauteur différente par item</translation>
    </message>
    <message>
        <source>Different pitch per item</source>
        <translation>Hauteur différente par item</translation>
    </message>
    <message>
        <source>Sends each item up to seven semitones above or below the chosen pitch, as on a crowded band</source>
        <translation>Envoie chaque item jusqu&apos;à sept demi-tons au-dessus ou au-dessous de la hauteur choisie, comme sur une bande encombrée</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Starts an attempt of 50 items</source>
        <translation>Démarre un essai de 50 items</translation>
    </message>
    <message>
        <source>&amp;Replay (F6)</source>
        <translation>&amp;Réécouter (F6)</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Réécouter</translation>
    </message>
    <message>
        <source>Sends the current item again; it then scores half</source>
        <translation>Renvoie l&apos;item en cours&#xa0;; il ne rapporte alors que la moitié</translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation>&amp;Arrêter (Échap)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Ends the attempt</source>
        <translation>Termine l&apos;essai</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Writes the last attempt&apos;s items to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Écrit les items du dernier essai dans un fichier son ou MIDI, avec un corrigé en texte à côté</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>Ré&amp;ponse&#xa0;:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Type what you heard and press Enter</source>
        <translation>Tapez ce que vous avez entendu et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>Rés&amp;ultat&#xa0;:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Every item: what was sent, what was typed with the differences marked, its speed and points; the total and the best attempts</source>
        <translation>Chaque item&#xa0;: ce qui a été envoyé, ce qui a été tapé avec les différences marquées, sa vitesse et ses points&#xa0;; le total et les meilleurs essais</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>Indicatifs générés</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>Indicatifs d&apos;un fichier de liste</translation>
    </message>
    <message>
        <source>Common English words</source>
        <translation>Mots anglais courants</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>Abréviations et codes Q</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Liste d&apos;indicatifs</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>Listes d&apos;indicatifs (*.txt *.scp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Item %1 of %2 · %3 WPM · %4 points</source>
        <extracomment>%1 is the item&apos;s number, %2 how many there are, %3 its speed, %4 the points so far</extracomment>
        <translation>Item %1 sur %2 · %3 mpm · %4 points</translation>
    </message>
    <message>
        <source>Sent</source>
        <extracomment>the headers of the table of answers: the item sent, what was typed, its speed, its points</extracomment>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Tapé</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best attempts&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Meilleurs essais&lt;/b&gt; (%1)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;aucun pour l&apos;instant&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 · %2 points · up to %3 WPM</source>
        <extracomment>a best sprint: %1 when it was, %2 its points, %3 its top speed</extracomment>
        <translation>%1 · %2 points · jusqu&apos;à %3 mpm</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Total&#xa0;: %1 points&lt;/b&gt;, vitesse la plus haute %2 mpm&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM (practice: not among the best)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Total&#xa0;: %1 points&lt;/b&gt;, vitesse la plus haute %2 mpm (entraînement&#xa0;: hors des meilleurs)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>mpm</translation>
    </message>
    <message>
        <source>%1 (replayed)</source>
        <extracomment>an item&apos;s points when it was heard again, which halves them</extracomment>
        <translation>%1 (réécouté)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tonewick</source>
        <translation>Tonewick</translation>
    </message>
    <message>
        <source>Amateur Radio Free Software</source>
        <translation>Logiciel libre radioamateur</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>The text file to play, as Load File chose it</source>
        <translation>Le fichier texte à jouer, tel que Charger un fichier l&apos;a choisi</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Lire le fichier</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Read Blaster</source>
        <translation>Lire Blaster</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RAPIDE</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENT</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Tick length in milliseconds: left is faster, right slower</source>
        <translation>Durée du tic en millisecondes&#xa0;: à gauche plus rapide, à droite plus lent</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Sound_Device</source>
        <translation>&amp;Périphérique</translation>
    </message>
    <message>
        <source>&amp;Trainning</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>M&amp;IDI</source>
        <translation>M&amp;IDI</translation>
    </message>
    <message>
        <source>F&amp;M</source>
        <translation>F&amp;M</translation>
    </message>
    <message>
        <source>T&amp;yping</source>
        <translation>&amp;Clavier</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Leçons</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progression</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>&amp;Manipulation</translation>
    </message>
    <message>
        <source>Spr&amp;int</source>
        <translation>&amp;Sprint</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>&amp;Reconnaissance</translation>
    </message>
    <message>
        <source>MIDI-Device</source>
        <translation>Périphérique MIDI</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>&amp;About Tonewick 2</source>
        <translation>À &amp;propos de Tonewick 2</translation>
    </message>
    <message>
        <source>Ac&amp;knowledges</source>
        <translation>&amp;Remerciements</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <source>the loaded file %1</source>
        <translation>le fichier chargé %1</translation>
    </message>
    <message>
        <source>the Morse heard last</source>
        <translation>le dernier Morse entendu</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Acknowledges</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>There is nothing to export yet: open a text file or play a drill first</source>
        <translation>Il n&apos;y a encore rien à exporter&#xa0;: ouvrez d&apos;abord un fichier texte ou jouez un exercice</translation>
    </message>
    <message>
        <source>Export s&amp;poken set...</source>
        <translation>Exporter une série &amp;parlée...</translation>
    </message>
    <message>
        <source>Pile-&amp;up</source>
        <translation>Pile-&amp;up</translation>
    </message>
    <message>
        <source>&amp;QSO</source>
        <translation>&amp;QSO</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Load File</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Enter opens the folder chosen</source>
        <translation>Entrée ouvre le dossier choisi</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Enter loads the file chosen</source>
        <translation>Entrée charge le fichier choisi</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Enter loads the file named</source>
        <translation>Entrée charge le fichier nommé</translation>
    </message>
    <message>
        <source>Text Files|*.txt|All files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its masks, parted by &quot;|&quot;: translate the descriptions, keep the masks and every &quot;|&quot;</extracomment>
        <translation>Fichiers texte|*.txt|Tous les fichiers (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>CLAVIER</translation>
    </message>
    <message>
        <source>Type to hear</source>
        <translation>Taper pour entendre</translation>
    </message>
    <message>
        <source>Every letter, digit and mark typed here sounds its code</source>
        <translation>Chaque lettre, chiffre et signe tapé ici fait sonner son code</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Simbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Number of</source>
        <extracomment>The first line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation>Nombre de</translation>
    </message>
    <message>
        <source>Characters</source>
        <extracomment>The second line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation>caractères</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Nombre de caractères</translation>
    </message>
    <message>
        <source>Generate a New Sequence</source>
        <translation>Générer une nouvelle suite</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Write here the sequence you heard: </source>
        <translation>Écrivez ici la suite entendue&#xa0;: </translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>Votre copie</translation>
    </message>
    <message>
        <source>Write the sequence you heard, then press Verify</source>
        <translation>Écrivez la suite entendue, puis appuyez sur Vérifier</translation>
    </message>
    <message>
        <source>and press Verify. </source>
        <extracomment>The second line of the instruction over the answer box, after &quot;Write here the sequence you heard&quot;</extracomment>
        <translation>et appuyez sur Vérifier. </translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>If you already can&apos;t</source>
        <extracomment>Lines of one sentence beside the Show button, each a label of its own: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>Si vous ne trouvez</translation>
    </message>
    <message>
        <source>discover the sequence</source>
        <extracomment>The second line of the sentence beside the Show button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>toujours pas la suite,</translation>
    </message>
    <message>
        <source>press this button : </source>
        <extracomment>The last line of the sentence beside the Show button, before the button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>cliquez ici&#xa0;: </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>The sequence</source>
        <translation>La suite</translation>
    </message>
    <message>
        <source>Weak characters more often</source>
        <translation>Caractères faibles plus souvent</translation>
    </message>
    <message>
        <source>Draws each character in proportion to how often it was missed or confused in its recent checks</source>
        <translation>Tire chaque caractère en proportion du nombre de fois où il a été manqué ou confondu lors de ses dernières vérifications</translation>
    </message>
    <message>
        <source>Your copy checked</source>
        <translation>Votre copie vérifiée</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the verdict when the copy is the sequence</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
</context>
<context>
    <name>tonewick::app::ExportRunner</name>
    <message>
        <source>Exporting %1</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>Exportation de %1</translation>
    </message>
    <message>
        <source>Exporting %1 to %2</source>
        <extracomment>%1 is what is exported (&quot;the loaded file cq.txt&quot;), %2 the file written</extracomment>
        <translation>Exportation de %1 vers %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::FileLoadProgress</name>
    <message>
        <source>Loading %1</source>
        <translation>Chargement de %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::KeyedTimelineView</name>
    <message>
        <source>Picture of what was keyed</source>
        <translation>Image de ce qui a été manipulé</translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>Manipulé</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Idéal</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::OutputDialog</name>
    <message>
        <source>In use: %1</source>
        <translation>Utilisée&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Looking for sound outputs…</source>
        <translation>Recherche des sorties son…</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <translation>%1 (utilisée)</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SettingsDialog</name>
    <message>
        <source>A MIDI port plays now: Tone pitch, Rise time and the band conditions sound through the built-in synthesizer only (Config &gt; MIDI-Device).</source>
        <translation>Un port MIDI joue maintenant&#xa0;: Fréquence de la tonalité, Temps de montée et les conditions de bande ne sonnent qu&apos;à travers le synthétiseur intégré (Configuration &gt; Périphérique MIDI).</translation>
    </message>
    <message>
        <source>The click-free tone sounds at Tone pitch; Pitch is the other instruments&apos; MIDI note.</source>
        <translation>La tonalité sans clics sonne à la Fréquence de la tonalité&#xa0;; Hauteur est la note MIDI des autres instruments.</translation>
    </message>
    <message>
        <source>Tone pitch and Rise time shape the click-free tone, the first instrument.</source>
        <translation>Fréquence de la tonalité et Temps de montée façonnent la tonalité sans clics, le premier instrument.</translation>
    </message>
    <message>
        <source>The ratio and the filter below shape it.</source>
        <translation>Le rapport et le filtre ci-dessous le façonnent.</translation>
    </message>
    <message>
        <source>The ratio and the filter need noise.</source>
        <translation>Le rapport et le filtre demandent du bruit.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Slow (about 0.1 Hz)</source>
        <translation>Lent (environ 0,1 Hz)</translation>
    </message>
    <message>
        <source>Fast (about 1 Hz)</source>
        <translation>Rapide (environ 1 Hz)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Sine, click-free</source>
        <translation>Sinus, sans clics</translation>
    </message>
    <message>
        <source>Sine, click-free (built-in synthesizer only)</source>
        <translation>Sinus, sans clics (synthétiseur intégré seulement)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a General MIDI program: its number and its name, which stays in English, as synthesizers show it</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bank %1 · %2 %3</source>
        <translation>Banque %1 · %2 %3</translation>
    </message>
    <message>
        <source>Bank %1 · %2</source>
        <translation>Banque %1 · %2</translation>
    </message>
    <message>
        <source>Characters at %1 WPM. A slower effective speed adds silence between characters and words.</source>
        <translation>Caractères à %1 mpm. Une vitesse effective plus lente ajoute du silence entre les caractères et les mots.</translation>
    </message>
    <message>
        <source>As on the desktop (%1)</source>
        <extracomment>the first choice of language: the desktop&apos;s, whose own name is %1</extracomment>
        <translation>Celle du bureau (%1)</translation>
    </message>
    <message>
        <source>Mute the receiver</source>
        <translation>Couper le récepteur</translation>
    </message>
    <message>
        <source>Receiver 20 dB down</source>
        <translation>Récepteur atténué de 20 dB</translation>
    </message>
    <message>
        <source>ITU spelling words (Kilo, One, Alpha)</source>
        <translation>Alphabet phonétique UIT (Kilo, One, Alpha)</translation>
    </message>
    <message>
        <source>Letters (K, 1, A)</source>
        <translation>Lettres (K, 1, A)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>After a miss only</source>
        <translation>Après une erreur seulement</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Looking for the installed voices…</source>
        <translation>Recherche des voix installées…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>a voice&apos;s name and its language: &quot;English (Great Britain) · en-gb&quot;</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (non installée)</translation>
    </message>
    <message>
        <source>Speech cannot start: %1. The package espeak-ng-data holds the voices.</source>
        <translation>La voix ne peut pas démarrer&#xa0;: %1. Le paquet espeak-ng-data contient les voix.</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>aucune voix n&apos;est installée</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed any more: choose another.</source>
        <translation>La voix «&#xa0;%1&#xa0;» n&apos;est plus installée&#xa0;: choisissez-en une autre.</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <extracomment>the voice in use, by its identifier (&quot;en&quot;), while the installed voices are looked for</extracomment>
        <translation>%1 (en service)</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SpokenSetDialog</name>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Said by the voice &quot;%1&quot; at %2 words per minute (Config, Settings, Speech).</source>
        <translation>Dit par la voix «&#xa0;%1&#xa0;» à %2 mots par minute (Configuration, Paramètres, Voix).</translation>
    </message>
    <message>
        <source> time</source>
        <translation> fois</translation>
    </message>
    <message>
        <source> times</source>
        <translation> fois</translation>
    </message>
    <message>
        <source>Words of a text file</source>
        <translation>Mots d&apos;un fichier texte</translation>
    </message>
    <message>
        <source>Characters of a lesson</source>
        <translation>Caractères d&apos;une leçon</translation>
    </message>
    <message>
        <source>Common words of a lesson</source>
        <translation>Mots courants d&apos;une leçon</translation>
    </message>
    <message>
        <source>Callsigns, generated</source>
        <translation>Indicatifs, générés</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>Indicatifs d&apos;un fichier de liste</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>Abréviations et codes Q</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Liste d&apos;indicatifs</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>Text files (*.txt *.scp);;All files (*)</source>
        <translation>Fichiers texte (*.txt *.scp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose the file first (Browse...).</source>
        <translation>Choisissez d&apos;abord le fichier (Parcourir...).</translation>
    </message>
</context>
<context>
    <name>tonewick::playback::TonePlayer</name>
    <message>
        <source>The sound output &quot;%1&quot; is not there any more; Tonewick uses &quot;%2&quot; instead</source>
        <translation>La sortie son «&#xa0;%1&#xa0;» n&apos;est plus là&#xa0;; Tonewick utilise «&#xa0;%2&#xa0;» à la place</translation>
    </message>
</context>
<context>
    <name>tonewick::speech::SpokenAnswers</name>
    <message>
        <source>The answer cannot be heard: %1</source>
        <translation>La réponse ne peut pas être entendue&#xa0;: %1</translation>
    </message>
</context>
</TS>
