<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>About</name>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;A Morse code trainer for amateur-radio operators.&lt;/p&gt;&lt;p&gt;Sound output in use: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Versione %2&lt;/p&gt;&lt;p&gt;Un programma per imparare il codice Morse, per radioamatori.&lt;/p&gt;&lt;p&gt;Uscita audio in uso: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is built on these free libraries:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2: the windows. GNU Lesser General Public License v3.0 (LGPL-3.0).&lt;/li&gt;&lt;li&gt;RtMidi %3: the MIDI ports. The RtMidi licence (MIT-style).&lt;/li&gt;&lt;li&gt;FluidSynth %4: the built-in synthesizer. GNU Lesser General Public License v2.1 (LGPL-2.1).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;%1 si basa su queste librerie libere:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2: le finestre. GNU Lesser General Public License v3.0 (LGPL-3.0).&lt;/li&gt;&lt;li&gt;RtMidi %3: le porte MIDI. La licenza di RtMidi (di tipo MIT).&lt;/li&gt;&lt;li&gt;FluidSynth %4: il sintetizzatore integrato. GNU Lesser General Public License v2.1 (LGPL-2.1).&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>0 (off) or a number from %1 to %2</source>
        <extracomment>what --effective takes, after &quot;--effective must be&quot;</extracomment>
        <translation>0 (spento) o un numero da %1 a %2</translation>
    </message>
    <message>
        <source>Write FILE as Morse code to OUT and exit. The type follows OUT&apos;s extension: .wav, .flac, .ogg, .mp3, .opus (audio) or .mid (MIDI).</source>
        <translation>Scrive FILE in codice Morse su USCITA ed esce. Il formato segue l&apos;estensione di USCITA: .wav, .flac, .ogg, .mp3, .opus (audio) o .mid (MIDI).</translation>
    </message>
    <message>
        <source>OUT</source>
        <extracomment>the name the help gives the file --export writes</extracomment>
        <translation>USCITA</translation>
    </message>
    <message>
        <source>Tick length in ms, %1 to %2 (a dit is two ticks).</source>
        <translation>Durata del tick in ms, da %1 a %2 (un punto dura due tick).</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>the value of --tick, in milliseconds</extracomment>
        <translation>MS</translation>
    </message>
    <message>
        <source>Character speed in words per minute, %1 to %2 (instead of --tick).</source>
        <translation>Velocità dei caratteri in parole al minuto, da %1 a %2 (invece di --tick).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>the value of --wpm, a number</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Effective speed in words per minute with longer gaps, %1 to %2; 0 is off.</source>
        <translation>Velocità effettiva in parole al minuto con pause più lunghe, da %1 a %2; 0 è spento.</translation>
    </message>
    <message>
        <source>WPM</source>
        <extracomment>the value of --effective, in words per minute</extracomment>
        <translation>WPM</translation>
    </message>
    <message>
        <source>MIDI note of the tone, %1 to %2 (60 is middle C).</source>
        <translation>Nota MIDI del tono, da %1 a %2 (60 è il Do centrale).</translation>
    </message>
    <message>
        <source>NOTE</source>
        <extracomment>the value of --pitch, a MIDI note number</extracomment>
        <translation>NOTA</translation>
    </message>
    <message>
        <source>General MIDI program, %1 to %2 (81 is Lead 1, square).</source>
        <extracomment>&quot;Lead 1, square&quot; is the instrument&apos;s General MIDI name, which synthesizers show in English</extracomment>
        <translation>Programma General MIDI, da %1 a %2 (81 è Lead 1, square).</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <extracomment>the value of --instrument, a General MIDI program number</extracomment>
        <translation>PROGRAMMA</translation>
    </message>
    <message>
        <source>List the sound outputs and exit.</source>
        <translation>Elenca le uscite audio ed esce.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>the name the help gives the file to open; &quot;FILE&quot; in the texts above is the same</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>A text file.</source>
        <translation>Un file di testo.</translation>
    </message>
    <message>
        <source>--%1 must be %2</source>
        <extracomment>%1 is the option&apos;s name, %2 what it takes (&quot;a number from 12 to 120&quot;)</extracomment>
        <translation>--%1 deve essere %2</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 deve essere un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>--export needs the text FILE to read</source>
        <translation>--export richiede il FILE di testo da leggere</translation>
    </message>
    <message>
        <source>only one FILE can be exported at a time</source>
        <translation>si può esportare un solo FILE alla volta</translation>
    </message>
    <message>
        <source>--tick and --wpm cannot be given together</source>
        <translation>--tick e --wpm non si possono indicare insieme</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un numero da %1 a %2</translation>
    </message>
    <message>
        <source>--%1 only goes with --export</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 si usa solo con --export</translation>
    </message>
    <message>
        <source>only one FILE can be opened</source>
        <translation>si può aprire un solo FILE</translation>
    </message>
    <message>
        <source>--%1 must be %2 or %3</source>
        <extracomment>%1 is the option&apos;s name, %2 and %3 the words it takes, typed as they stand</extracomment>
        <translation>--%1 deve essere %2 o %3</translation>
    </message>
    <message>
        <source>--%1 must be one of %2</source>
        <extracomment>%1 is the option&apos;s name, %2 the bandwidths it takes (&quot;250, 500, 2400&quot;)</extracomment>
        <translation>--%1 deve essere uno tra: %2</translation>
    </message>
    <message>
        <source>The click-free sine tone at HZ, %1 to %2 (instead of the instrument).</source>
        <extracomment>HZ is the name the help gives the option&apos;s value</extracomment>
        <translation>Il tono sinusoidale senza click a HZ, da %1 a %2 (invece dello strumento).</translation>
    </message>
    <message>
        <source>HZ</source>
        <extracomment>the value of --tone and --filter, in hertz</extracomment>
        <translation>HZ</translation>
    </message>
    <message>
        <source>Rise and fall time of the click-free tone in ms, %1 to %2.</source>
        <translation>Tempo di salita e di discesa del tono senza click in ms, da %1 a %2.</translation>
    </message>
    <message>
        <source>Band noise at this signal-to-noise ratio in dB (noise counted in 500 Hz), %1 to %2.</source>
        <translation>Rumore di banda con questo rapporto segnale/rumore in dB (rumore misurato in 500 Hz), da %1 a %2.</translation>
    </message>
    <message>
        <source>DB</source>
        <extracomment>the value of --snr, in decibels</extracomment>
        <translation>DB</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth in Hz: %1.</source>
        <translation>Larghezza di banda del filtro del ricevitore in Hz: %1.</translation>
    </message>
    <message>
        <source>Fading: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Fading (QSB): %1 o %2.</translation>
    </message>
    <message>
        <source>RATE</source>
        <extracomment>the value of --qsb, how fast the signal fades</extracomment>
        <translation>RITMO</translation>
    </message>
    <message>
        <source>Static crashes: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Scariche atmosferiche (QRN): %1 o %2.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>the value of --qrn and --qrm, how much of it there is</extracomment>
        <translation>LIVELLO</translation>
    </message>
    <message>
        <source>Other stations: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Altre stazioni (QRM): %1 o %2.</translation>
    </message>
    <message>
        <source>Seed of the band&apos;s random draws: the same seed gives the same sound.</source>
        <translation>Seme delle estrazioni casuali della banda: lo stesso seme dà lo stesso suono.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is the file named on the command line, %2 why it cannot be read</extracomment>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Exporting %1: %2%</source>
        <extracomment>a line that counts up while the command line exports: %1 is the file written, %2 how much of it is done, in per cent</extracomment>
        <translation>Esportazione di %1: %2%</translation>
    </message>
    <message>
        <source>Tonewick, a Morse code trainer. Starts with FILE loaded; with --export, writes the Morse code of FILE (or a spoken set, with --spoken or --spoken-set) to OUT and exits, without a window.</source>
        <extracomment>FILE and OUT are the names the help gives the arguments</extracomment>
        <translation>Tonewick, un programma per imparare il codice Morse. Si avvia con FILE caricato; con --export scrive il codice Morse di FILE (o una serie parlata, con --spoken o --spoken-set) su USCITA ed esce, senza finestra.</translation>
    </message>
    <message>
        <source>--%1 must be a number of seconds from %2 to %3</source>
        <extracomment>%1: the option; %2 and %3: the range in seconds</extracomment>
        <translation>--%1 deve essere un numero di secondi da %2 a %3</translation>
    </message>
    <message>
        <source>--speed must be CHARACTERS or CHARACTERS/EFFECTIVE in WPM, characters from %1 to %2, effective from %3 up to the characters&apos; speed (&quot;25/10&quot;)</source>
        <extracomment>CHARACTERS and EFFECTIVE name the two speeds as the help does; %1 to %2: the range of the character speed; %3: the lowest effective speed</extracomment>
        <translation>--speed deve essere CARATTERI o CARATTERI/EFFETTIVA in WPM, la velocità dei caratteri da %1 a %2, quella effettiva da %3 fino a quella dei caratteri (&quot;25/10&quot;)</translation>
    </message>
    <message>
        <source>a spoken set takes either --spoken TEXTFILE or --spoken-set lesson|words|calls|abbreviations</source>
        <extracomment>TEXTFILE and lesson|words|calls|abbreviations as the help gives them</extracomment>
        <translation>una serie parlata richiede --spoken FILETESTO oppure --spoken-set lesson|words|calls|abbreviations</translation>
    </message>
    <message>
        <source>--spoken-set must be lesson, words, calls or abbreviations</source>
        <extracomment>lesson, words, calls and abbreviations are the values, as typed</extracomment>
        <translation>--spoken-set deve essere lesson, words, calls o abbreviations</translation>
    </message>
    <message>
        <source>--spoken-set %1 needs --lesson N (1 to %2)</source>
        <extracomment>%1: the value given to --spoken-set (lesson or words); %2: the last lesson</extracomment>
        <translation>--spoken-set %1 richiede --lesson N (da 1 a %2)</translation>
    </message>
    <message>
        <source>--lesson goes with --spoken-set lesson or words</source>
        <translation>--lesson si usa solo con --spoken-set lesson o words</translation>
    </message>
    <message>
        <source>--list goes with --spoken-set calls</source>
        <translation>--list si usa solo con --spoken-set calls</translation>
    </message>
    <message>
        <source>--count goes with --spoken-set words or calls</source>
        <translation>--count si usa solo con --spoken-set words o calls</translation>
    </message>
    <message>
        <source>--speed and --%1 cannot be given together</source>
        <translation>--speed e --%1 non si possono indicare insieme</translation>
    </message>
    <message>
        <source>--random-pitch and --tone cannot be given together</source>
        <translation>--random-pitch e --tone non si possono indicare insieme</translation>
    </message>
    <message>
        <source>--spelling must be itu or letters</source>
        <extracomment>itu and letters are the values, as typed</extracomment>
        <translation>--spelling deve essere itu o letters</translation>
    </message>
    <message>
        <source>--%1 does not go with a spoken set, whose Morse is a sine: --tone HZ sets its pitch</source>
        <extracomment>HZ names the argument of --tone as the help does</extracomment>
        <translation>--%1 non si usa con una serie parlata, il cui Morse è una sinusoide: --tone HZ ne imposta la frequenza</translation>
    </message>
    <message>
        <source>a spoken set takes no FILE: --spoken names its text file</source>
        <extracomment>FILE names the argument as the help does</extracomment>
        <translation>una serie parlata non accetta FILE: --spoken indica il suo file di testo</translation>
    </message>
    <message>
        <source>With --export: a spoken set of TEXTFILE&apos;s words, each sent in Morse, then said, then sent again.</source>
        <translation>Con --export: una serie parlata delle parole di FILETESTO, ciascuna trasmessa in Morse, poi detta, poi trasmessa di nuovo.</translation>
    </message>
    <message>
        <source>TEXTFILE</source>
        <extracomment>the name the help gives the argument of --spoken</extracomment>
        <translation>FILETESTO</translation>
    </message>
    <message>
        <source>With --export: a spoken set of a lesson&apos;s characters (lesson), common words of a lesson (words), callsigns (calls) or the abbreviations and Q codes with their meanings (abbreviations).</source>
        <extracomment>lesson, words, calls and abbreviations are the values --spoken-set takes, as typed</extracomment>
        <translation>Con --export: una serie parlata dei caratteri di una lezione (lesson), di parole comuni di una lezione (words), di nominativi (calls) o delle abbreviazioni e dei codici Q con il loro significato (abbreviations).</translation>
    </message>
    <message>
        <source>KIND</source>
        <extracomment>the name the help gives the argument of --spoken-set</extracomment>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>The lesson of --spoken-set lesson or words, 1 to %1.</source>
        <extracomment>lesson and words are values of --spoken-set, as typed; %1: the last lesson</extracomment>
        <translation>La lezione di --spoken-set lesson o words, da 1 a %1.</translation>
    </message>
    <message>
        <source>The callsigns of --spoken-set calls from a list file, one a line (generated ones without it).</source>
        <translation>I nominativi di --spoken-set calls da un file di elenco, uno per riga (senza, generati).</translation>
    </message>
    <message>
        <source>How many words or callsigns, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the count when none is given</extracomment>
        <translation>Quante parole o nominativi, da %1 a %2 (%3 all&apos;inizio).</translation>
    </message>
    <message>
        <source>A spoken set&apos;s speed in WPM: characters, or characters/effective (&quot;25/10&quot;), exactly.</source>
        <translation>La velocità di una serie parlata in WPM: quella dei caratteri, oppure caratteri/effettiva (&quot;25/10&quot;), esatta.</translation>
    </message>
    <message>
        <source>Seconds between the Morse and the voice, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the pause when none is given</extracomment>
        <translation>Secondi tra il Morse e la voce, da %1 a %2, %3 all&apos;inizio.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <extracomment>the name the help gives an argument in seconds</extracomment>
        <translation>SECONDI</translation>
    </message>
    <message>
        <source>Seconds between two items, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the gap when none is given</extracomment>
        <translation>Secondi tra due elementi, da %1 a %2, %3 all&apos;inizio.</translation>
    </message>
    <message>
        <source>How often each item&apos;s Morse sounds, %1 to %2 (%3 at first: before and after the voice).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>Quante volte suona il Morse di ogni elemento, da %1 a %2 (%3 all&apos;inizio: prima e dopo la voce).</translation>
    </message>
    <message>
        <source>How often the voice says each item, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>Quante volte la voce dice ogni elemento, da %1 a %2 (%3 all&apos;inizio).</translation>
    </message>
    <message>
        <source>Each item at a pitch of its own from %1 to %2 Hz, drawn from --seed.</source>
        <translation>Ogni elemento con una frequenza propria da %1 a %2 Hz, estratta da --seed.</translation>
    </message>
    <message>
        <source>A short high tone between two items.</source>
        <translation>Un breve tono acuto tra due elementi.</translation>
    </message>
    <message>
        <source>The espeak-ng voice that speaks (see --list-voices; your settings&apos; at first).</source>
        <translation>La voce di espeak-ng che parla (vedi --list-voices; all&apos;inizio quella delle impostazioni).</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>the name the help gives the argument of --voice</extracomment>
        <translation>NOME</translation>
    </message>
    <message>
        <source>The voice&apos;s rate in words per minute, %1 to %2.</source>
        <translation>La velocità della voce in parole al minuto, da %1 a %2.</translation>
    </message>
    <message>
        <source>Calls and characters spelled with the ITU words (itu: &quot;Kilo One&quot;) or as letters (letters).</source>
        <extracomment>itu and letters are the values --spelling takes, as typed; &quot;Kilo One&quot; is the ITU spelling of K1, said in English</extracomment>
        <translation>Nominativi e caratteri compitati con le parole ITU (itu: &quot;Kilo One&quot;) o come lettere (letters).</translation>
    </message>
    <message>
        <source>HOW</source>
        <extracomment>the name the help gives the argument of --spelling</extracomment>
        <translation>COME</translation>
    </message>
    <message>
        <source>Abbreviations said as their meanings (TNX: &quot;thanks&quot;).</source>
        <extracomment>TNX is the abbreviation sent on the air; &quot;thanks&quot; what the voice says for it</extracomment>
        <translation>Abbreviazioni dette con il loro significato (TNX: &quot;thanks&quot;).</translation>
    </message>
    <message>
        <source>List the speaking voices and exit.</source>
        <translation>Elenca le voci ed esce.</translation>
    </message>
</context>
<context>
    <name>ContestLogs</name>
    <message>
        <source>Reading the contest log was cancelled.</source>
        <translation>La lettura del log del contest è stata annullata.</translation>
    </message>
    <message>
        <source>The file is not a Cabrillo contest log: it does not begin with START-OF-LOG:.</source>
        <extracomment>START-OF-LOG: is how a Cabrillo log begins, as it stands</extracomment>
        <translation>Il file non è un log di contest Cabrillo: non inizia con START-OF-LOG:.</translation>
    </message>
    <message>
        <source>The contest log could not be read to its end.</source>
        <translation>Non è stato possibile leggere il log del contest fino in fondo.</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign.</source>
        <translation>Il log del contest non contiene alcuna riga QSO con un nominativo.</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign that could be read.</source>
        <translation>Il log del contest non contiene alcuna riga QSO con un nominativo leggibile.</translation>
    </message>
    <message>
        <source>The contest log %1 is not a file that can be read.</source>
        <translation>Il log del contest %1 non è un file leggibile.</translation>
    </message>
    <message>
        <source>The contest log %1 cannot be opened.</source>
        <translation>Impossibile aprire il log del contest %1.</translation>
    </message>
    <message>
        <source>Choose a contest log file first.</source>
        <translation>Scegliere prima un file di log del contest.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>a row of an unknown kind, &apos;%1&apos;</source>
        <translation>una riga di tipo sconosciuto, «%1»</translation>
    </message>
    <message>
        <source>a country row has 7 cells</source>
        <translation>una riga di paese ha 7 celle</translation>
    </message>
    <message>
        <source>a country needs an id of its own</source>
        <translation>un paese richiede un id proprio</translation>
    </message>
    <message>
        <source>a continent (NA SA EU AF AS OC) and zones (CQ 1-40, ITU 1-90) needed</source>
        <translation>servono un continente (NA SA EU AF AS OC) e le zone (CQ 1-40, ITU 1-90)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no prefix or range</source>
        <translation>«%1» non è un prefisso né un intervallo</translation>
    </message>
    <message>
        <source>the prefix %1 belongs to another country already</source>
        <translation>il prefisso %1 appartiene già a un altro paese</translation>
    </message>
    <message>
        <source>an area row has 6 cells and names a known country</source>
        <translation>una riga di area ha 6 celle e nomina un paese noto</translation>
    </message>
    <message>
        <source>an area needs its zones (CQ 1-40, ITU 1-90)</source>
        <translation>un&apos;area richiede le sue zone (CQ 1-40, ITU 1-90)</translation>
    </message>
    <message>
        <source>the area %1 of %2 is named twice</source>
        <extracomment>%1 is an area&apos;s key, %2 its country&apos;s id</extracomment>
        <translation>l&apos;area %1 di %2 è nominata due volte</translation>
    </message>
    <message>
        <source>an area of %1 names the state %2, which has no row</source>
        <extracomment>%1 is a country&apos;s id, %2 a state&apos;s code</extracomment>
        <translation>un&apos;area di %1 nomina lo stato %2, che non ha una riga</translation>
    </message>
    <message>
        <source>a state row has 5 cells</source>
        <translation>una riga di stato ha 5 celle</translation>
    </message>
    <message>
        <source>a state needs its zones and at least one section</source>
        <translation>uno stato richiede le sue zone e almeno una sezione</translation>
    </message>
    <message>
        <source>the state %1 is named twice</source>
        <translation>lo stato %1 è nominato due volte</translation>
    </message>
    <message>
        <source>neither [id] nor &quot;key = value&quot; inside a contest</source>
        <translation>né [id] né «key = value» dentro un contest</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>chiave sconosciuta «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value %2 takes</source>
        <extracomment>%1 is a value, %2 the key of the contests file it was given to</extracomment>
        <translation>«%1» non è un valore accettato da %2</translation>
    </message>
    <message>
        <source>a contest needs an id of its own</source>
        <translation>un contest richiede un id proprio</translation>
    </message>
    <message>
        <source>the contest %1 needs title, cq and tu</source>
        <translation>al contest %1 servono title, cq e tu</translation>
    </message>
    <message>
        <source>the contest %1 needs powers</source>
        <translation>al contest %1 serve powers</translation>
    </message>
    <message>
        <source>the contest %1 needs members</source>
        <translation>al contest %1 serve members</translation>
    </message>
    <message>
        <source>the contest %1 needs transmitters and categories</source>
        <translation>al contest %1 servono transmitters e categories</translation>
    </message>
    <message>
        <source>a name in capitals, then &apos;| ids&apos; or nothing</source>
        <translation>un nome in maiuscolo, poi «| ids» o niente</translation>
    </message>
    <message>
        <source>%1 was not found with the program&apos;s data.</source>
        <translation>%1 non è stato trovato tra i dati del programma.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the data file, %2 the row left out and why</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>a row of a data file left out: %1 the line&apos;s number, %2 what is wrong with it</extracomment>
        <translation>riga %1: %2</translation>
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
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>permission to write there is denied</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>manca il permesso di scrivere lì</translation>
    </message>
    <message>
        <source>the file would grow past the largest size allowed</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>il file supererebbe la dimensione massima consentita</translation>
    </message>
</context>
<context>
    <name>DrillExports</name>
    <message>
        <source>lesson %1</source>
        <translation>lezione %1</translation>
    </message>
    <message>
        <source>your own characters</source>
        <translation>i tuoi caratteri</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM</source>
        <extracomment>%1 is &quot;lesson 5&quot; or &quot;your own characters&quot;, %2 the characters&apos; speed</extracomment>
        <translation>Ultimi gruppi di %1, %2 WPM</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM (%3 WPM effective)</source>
        <extracomment>as above, and %3 the effective speed of the longer gaps</extracomment>
        <translation>Ultimi gruppi di %1, %2 WPM (%3 WPM effettivi)</translation>
    </message>
    <message>
        <source>the last groups of %1</source>
        <translation>gli ultimi gruppi di %1</translation>
    </message>
    <message>
        <source>the last sprint&apos;s items</source>
        <translation>gli elementi dell&apos;ultimo sprint</translation>
    </message>
    <message>
        <source>%1. %2 (%3 WPM)</source>
        <extracomment>a line of the answer key: the item&apos;s number, what was sent, its speed</extracomment>
        <translation>%1. %2 (%3 WPM)</translation>
    </message>
    <message>
        <source>the last recognition run&apos;s characters</source>
        <translation>i caratteri dell&apos;ultima sessione di riconoscimento</translation>
    </message>
    <message numerus="yes">
        <source>Last recognition run: %n characters, %1 WPM</source>
        <translation>
            <numerusform>Ultima sessione di riconoscimento: %n carattere, %1 WPM</numerusform>
            <numerusform>Ultima sessione di riconoscimento: %n caratteri, %1 WPM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last sprint: %n items (%1)</source>
        <extracomment>%1 is what was sent (&quot;Generated callsigns&quot;)</extracomment>
        <translation>
            <numerusform>Ultimo sprint: %n elemento (%1)</numerusform>
            <numerusform>Ultimo sprint: %n elementi (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Si è verificato un errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the file is incomplete</source>
        <translation>il file è incompleto</translation>
    </message>
    <message>
        <source>A sound clip at %1 Hz cannot be exported</source>
        <translation>Impossibile esportare un clip audio a %1 Hz</translation>
    </message>
    <message>
        <source>A sound clip could not be converted to %1 Hz: %2</source>
        <translation>Non è stato possibile convertire un clip audio a %1 Hz: %2</translation>
    </message>
    <message>
        <source>a WAV file holds at most %1 MiB and this one would take %2 MiB; FLAC, Ogg, MP3 and Opus files hold more</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>un file WAV contiene al massimo %1 MiB e questo ne richiederebbe %2; i file FLAC, Ogg, MP3 e Opus contengono di più</translation>
    </message>
    <message>
        <source>it would take %1 MiB and the disk has %2 MiB free</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>richiederebbe %1 MiB e sul disco ci sono %2 MiB liberi</translation>
    </message>
    <message>
        <source>.wav, .flac, .ogg, .mp3, .opus or .mid</source>
        <extracomment>the endings of the names of the files an export writes</extracomment>
        <translation>.wav, .flac, .ogg, .mp3, .opus o .mid</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in %2</source>
        <extracomment>%2 is the list of the names&apos; endings, &quot;.wav, .flac, .ogg, .mp3, .opus or .mid&quot;</extracomment>
        <translation>Impossibile esportare in %1: il nome deve finire con %2</translation>
    </message>
    <message>
        <source>A MIDI file holds only Morse played as notes: export stations and sound clips as audio</source>
        <translation>Un file MIDI contiene solo Morse suonato come note: esportare stazioni e clip audio come audio</translation>
    </message>
    <message>
        <source>There is nothing to export</source>
        <translation>Non c&apos;è niente da esportare</translation>
    </message>
    <message>
        <source>A script without a speed cannot be exported</source>
        <translation>Impossibile esportare una sequenza senza velocità</translation>
    </message>
    <message>
        <source>A station without a speed or pitch cannot be exported</source>
        <translation>Impossibile esportare una stazione senza velocità o altezza</translation>
    </message>
    <message>
        <source>A part of an export starts before it</source>
        <translation>Una parte dell&apos;esportazione inizia prima di essa</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 why it cannot be written</extracomment>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>No General MIDI soundfont was found to render the audio with; the package fluid-soundfont-gm provides one</source>
        <extracomment>fluid-soundfont-gm is the name of a Debian package</extracomment>
        <translation>Nessun soundfont General MIDI trovato per generare l&apos;audio; il pacchetto fluid-soundfont-gm ne fornisce uno</translation>
    </message>
    <message>
        <source>The soundfont %1 could not be loaded</source>
        <translation>Non è stato possibile caricare il soundfont %1</translation>
    </message>
    <message>
        <source>The synthesizer could not be started</source>
        <translation>Non è stato possibile avviare il sintetizzatore</translation>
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
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome di file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lettura oltre la fine del file</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Valore numerico non valido</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number (the system&apos;s error code)</extracomment>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>This file is too large to play: its Morse needs %1 MiB and %2 MiB are free.</source>
        <extracomment>%1 and %2 are mebibytes (MiB): what the file&apos;s Morse would take, and what is free</extracomment>
        <translation>Questo file è troppo grande per essere riprodotto: il suo Morse richiede %1 MiB e ne sono liberi %2.</translation>
    </message>
</context>
<context>
    <name>FistTable</name>
    <message>
        <source>not measured</source>
        <translation>non misurato</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 dits</source>
        <translation>%1 punti</translation>
    </message>
    <message>
        <source>dits %1, dahs %2</source>
        <translation>punti %1, linee %2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WPM</translation>
    </message>
    <message>
        <source>Dah : dit</source>
        <translation>Linea : punto</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Element space</source>
        <translation>Spazio tra elementi</translation>
    </message>
    <message>
        <source>Character space</source>
        <translation>Spazio tra caratteri</translation>
    </message>
    <message>
        <source>Word space</source>
        <translation>Spazio tra parole</translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>Manipolato</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Ideale</translation>
    </message>
    <message>
        <source>Varies by</source>
        <translation>Varia di</translation>
    </message>
    <message numerus="yes">
        <source>%n dit(s)</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, ideal %3.</source>
        <extracomment>A row of the fist report read out: &quot;Speed: 18.2 WPM, ideal 20 WPM.&quot;</extracomment>
        <translation>%1: %2, ideale %3.</translation>
    </message>
    <message>
        <source>%1: %2, ideal %3, varies by %4.</source>
        <extracomment>A row of the fist report read out, with how much it varies: &quot;Dah : dit: 2.8, ideal 3, varies by dits 12 %, dahs 9 %.&quot;</extracomment>
        <translation>%1: %2, ideale %3, varia di %4.</translation>
    </message>
</context>
<context>
    <name>Keying</name>
    <message>
        <source>The MIDI input &quot;%1&quot; cannot be connected.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>Impossibile collegare l&apos;ingresso MIDI &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The MIDI input &quot;%1&quot; is not there any more.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>L&apos;ingresso MIDI &quot;%1&quot; non c&apos;è più.</translation>
    </message>
</context>
<context>
    <name>LessonsWindow</name>
    <message>
        <source>Lessons</source>
        <translation>Lezioni</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lezione:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lezione</translation>
    </message>
    <message>
        <source>The lessons with their characters, best score and whether they are unlocked, and your own characters</source>
        <translation>Le lezioni con i loro caratteri, il miglior punteggio e se sono sbloccate, e i tuoi caratteri</translation>
    </message>
    <message>
        <source>&amp;Your characters:</source>
        <translation>&amp;Tuoi caratteri:</translation>
    </message>
    <message>
        <source>Your characters</source>
        <translation>Tuoi caratteri</translation>
    </message>
    <message>
        <source>The characters to practise when Your own characters is chosen</source>
        <translation>I caratteri da esercitare quando è scelto «Tuoi caratteri»</translation>
    </message>
    <message>
        <source>Type the characters to practise</source>
        <translation>Digitare i caratteri da esercitare</translation>
    </message>
    <message>
        <source>&amp;Group length:</source>
        <translation>Lunghezza &amp;gruppi:</translation>
    </message>
    <message>
        <source>Group length</source>
        <translation>Lunghezza gruppi</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Durata:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>New character</source>
        <translation>Nuovo carattere</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>Fer&amp;ma</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Riascolta</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Riascolta</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s groups to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Scrive i gruppi dell&apos;ultima sessione in un file audio o MIDI, con accanto le soluzioni in un file di testo</translation>
    </message>
    <message>
        <source>&amp;Copy what you hear:</source>
        <translation>&amp;Copia ciò che senti:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Type the groups you hear, separated by blanks; Enter checks</source>
        <translation>Digitare i gruppi che senti, separati da spazi; Invio controlla</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>C&amp;ontrolla</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>Ris&amp;ultato:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>What was sent and your copy, group by group, every mistake marked; a group replays when activated</source>
        <translation>Ciò che è stato trasmesso e la tua copia, gruppo per gruppo, con ogni errore segnato; un gruppo attivato viene riascoltato</translation>
    </message>
    <message>
        <source>Mixed, %1 to %2</source>
        <translation>Misti, da %1 a %2</translation>
    </message>
    <message>
        <source>Your own characters</source>
        <translation>I tuoi caratteri</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>dit</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>dah</source>
        <translation>linea</translation>
    </message>
    <message>
        <source>New in lesson %1: %2</source>
        <translation>Nuovo nella lezione %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The run was stopped, so it does not count for the lesson.</source>
        <extracomment>%1 is how much was copied right (&quot;18 of 20 characters sent right: 90 %&quot;)</extracomment>
        <translation>%1. La sessione è stata fermata, quindi non conta per la lezione.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is how much was copied right, for the learner&apos;s own characters</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1. Not passed yet: %2 % passes the lesson.</source>
        <extracomment>%1 is how much was copied right, %2 the share that passes a lesson</extracomment>
        <translation>%1. Non ancora superata: con il %2% la lezione è superata.</translation>
    </message>
    <message>
        <source>%1. Passed: lesson %2 is unlocked.</source>
        <translation>%1. Superata: la lezione %2 è sbloccata.</translation>
    </message>
    <message>
        <source>%1. Passed: that was the last lesson.</source>
        <translation>%1. Superata: era l&apos;ultima lezione.</translation>
    </message>
    <message>
        <source>%1. Passed.</source>
        <translation>%1. Superata.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>The list file holds no callsigns: it is empty, or holds only comments.</source>
        <translation>Il file di elenco non contiene nominativi: è vuoto o contiene solo commenti.</translation>
    </message>
    <message numerus="yes">
        <source>The list file holds no callsigns: none of its %n lines is a callsign (letters, digits and strokes, with a letter and a digit).</source>
        <extracomment>the forms for one line and for more read differently in English: &quot;its one line is not a callsign&quot;, &quot;none of its %n lines is a callsign&quot;</extracomment>
        <translation>
            <numerusform>Il file di elenco non contiene nominativi: la sua unica riga non è un nominativo (lettere, cifre e barre, con almeno una lettera e una cifra).</numerusform>
            <numerusform>Il file di elenco non contiene nominativi: nessuna delle sue %n righe è un nominativo (lettere, cifre e barre, con almeno una lettera e una cifra).</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 cannot be read: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read (&quot;no such file or directory&quot;)</extracomment>
        <translation>Impossibile leggere il file di elenco %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a list file.</source>
        <translation>%1 è una cartella, non un file di elenco.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a pipe, a device or a socket), so it is not read.</source>
        <translation>%1 non è un file normale (è una pipe, un dispositivo o un socket), quindi non viene letto.</translation>
    </message>
    <message>
        <source>The list file %1 is written in %2, which Tonewick does not read: save it as plain text (ASCII or UTF-8).</source>
        <extracomment>%2 is the name of an encoding, &quot;UTF-16 (little-endian)&quot;</extracomment>
        <translation>Il file di elenco %1 è scritto in %2, che Tonewick non legge: salvarlo come testo semplice (ASCII o UTF-8).</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: it needs %2 MiB and %3 MiB are free.</source>
        <extracomment>%2 and %3 are mebibytes (MiB): what the list would take, and what is free</extracomment>
        <translation>Il file di elenco %1 è troppo grande da leggere: richiede %2 MiB e ne sono liberi %3.</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: the memory ran out.</source>
        <translation>Il file di elenco %1 è troppo grande da leggere: la memoria è esaurita.</translation>
    </message>
    <message>
        <source>Choose a list file of callsigns first (List file...).</source>
        <extracomment>&quot;List file...&quot; is the Sprint window&apos;s button</extracomment>
        <translation>Scegliere prima un file di elenco di nominativi (File di elenco...).</translation>
    </message>
    <message>
        <source>The English word lists are not installed (Debian package scowl, in %1).</source>
        <extracomment>scowl is the name of the Debian package; %1 is its folder</extracomment>
        <translation>Gli elenchi di parole inglesi non sono installati (pacchetto Debian scowl, in %1).</translation>
    </message>
    <message>
        <source>No common English word of 2 to 8 letters is made only of the characters unlocked so far; a few more lessons will give some.</source>
        <translation>Nessuna parola inglese comune di 2-8 lettere è composta solo dai caratteri sbloccati finora; qualche lezione in più ne darà alcune.</translation>
    </message>
    <message>
        <source>The list of abbreviations (%1) was not found with the program&apos;s data.</source>
        <translation>L&apos;elenco delle abbreviazioni (%1) non è stato trovato tra i dati del programma.</translation>
    </message>
    <message>
        <source>The list of abbreviations at %1 is empty.</source>
        <translation>L&apos;elenco delle abbreviazioni in %1 è vuoto.</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations (%1) were not found with the program&apos;s data.</source>
        <translation>I significati delle abbreviazioni (%1) non sono stati trovati tra i dati del programma.</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations at %1 are empty.</source>
        <translation>I significati delle abbreviazioni in %1 sono vuoti.</translation>
    </message>
</context>
<context>
    <name>LoggerLink</name>
    <message>
        <source>The logger link cannot listen on UDP port %1: %2.</source>
        <extracomment>%1 is the port&apos;s number, %2 why, in the network library&apos;s words</extracomment>
        <translation>Il collegamento al logger non può ascoltare sulla porta UDP %1: %2.</translation>
    </message>
</context>
<context>
    <name>MidiInputBox</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>No JACK server runs, so there is no JACK key input.</source>
        <translation>Nessun server JACK in esecuzione, quindi nessun ingresso tasto JACK.</translation>
    </message>
    <message>
        <source>Anything connected to %1 keys too.</source>
        <translation>Anche tutto ciò che è collegato a %1 manipola.</translation>
    </message>
    <message>
        <source>Looking for MIDI inputs…</source>
        <translation>Ricerca degli ingressi MIDI…</translation>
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
        <translation>Dispositivo MIDI</translation>
    </message>
    <message>
        <source>Sound the Morse tone on:</source>
        <translation>Suonare il tono Morse su:</translation>
    </message>
    <message>
        <source>Sound outputs</source>
        <translation>Uscite audio</translation>
    </message>
    <message>
        <source>Enter chooses the output</source>
        <translation>Invio sceglie l&apos;uscita</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Sintetizzatore integrato</translation>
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
        <translation>&amp;Nominativo:</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Nominativo</translation>
    </message>
    <message>
        <source>The call you copied; Enter sends what the QSO calls for</source>
        <translation>Il nominativo che hai copiato; Invio trasmette ciò che il QSO richiede</translation>
    </message>
    <message>
        <source>Exchange:</source>
        <translation>Scambio:</translation>
    </message>
    <message>
        <source>Exchange field 1</source>
        <translation>Campo di scambio 1</translation>
    </message>
    <message>
        <source>What the caller sent, as you heard it: cut numbers and 5NN read as the digits</source>
        <translation>Ciò che ha trasmesso il chiamante, come lo hai sentito: numeri abbreviati e 5NN letti come cifre</translation>
    </message>
    <message>
        <source>Exchange field 2</source>
        <translation>Campo di scambio 2</translation>
    </message>
    <message>
        <source>Exchange field 3</source>
        <translation>Campo di scambio 3</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Stato del run</translation>
    </message>
    <message>
        <source>On the &amp;air:</source>
        <translation>&amp;In aria:</translation>
    </message>
    <message>
        <source>On the air</source>
        <translation>In aria</translation>
    </message>
    <message>
        <source>What you sent, as it went out: typed messages as keyed, your key as it was read</source>
        <translation>Ciò che hai trasmesso, come è uscito: i messaggi digitati come manipolati, il tuo tasto come è stato letto</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>The QSOs logged in this run; after the run, the log check marks each one</source>
        <translation>I QSO registrati in questo run; dopo il run, il controllo del log segna ciascuno</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Starts a run with the set-up</source>
        <translation>Avvia un run con le impostazioni</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Fer&amp;ma</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Ends the run now and checks the log</source>
        <translation>Termina subito il run e controlla il log</translation>
    </message>
    <message>
        <source>E&amp;xport log...</source>
        <translation>Esporta &amp;log...</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Esporta log</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s log as a Cabrillo 3.0 file</source>
        <translation>Scrive il log dell&apos;ultimo run come file Cabrillo 3.0</translation>
    </message>
    <message>
        <source>Check a logger&apos;s lo&amp;g...</source>
        <translation>Controlla il log di un lo&amp;gger...</translation>
    </message>
    <message>
        <source>Check a logger&apos;s log</source>
        <translation>Controlla il log di un logger</translation>
    </message>
    <message>
        <source>Checks the Cabrillo log your own logger wrote of the last run against the callers&apos; logs</source>
        <translation>Controlla il log Cabrillo che il tuo logger ha scritto dell&apos;ultimo run rispetto ai log dei chiamanti</translation>
    </message>
    <message>
        <source>Set-&amp;up</source>
        <translation>Imp&amp;ostazioni</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Contest and station</source>
        <translation>Contest e stazione</translation>
    </message>
    <message>
        <source>&amp;Contest:</source>
        <translation>&amp;Contest:</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Contest</translation>
    </message>
    <message>
        <source>The contest whose exchange and rules the run follows</source>
        <translation>Il contest di cui il run segue lo scambio e le regole</translation>
    </message>
    <message>
        <source>&amp;My call:</source>
        <translation>&amp;Mio nominativo:</translation>
    </message>
    <message>
        <source>My call</source>
        <translation>Mio nominativo</translation>
    </message>
    <message>
        <source>Your callsign, as you send it</source>
        <translation>Il tuo nominativo, come lo trasmetti</translation>
    </message>
    <message>
        <source>My exchange field 1</source>
        <translation>Mio campo di scambio 1</translation>
    </message>
    <message>
        <source>My exchange field 2</source>
        <translation>Mio campo di scambio 2</translation>
    </message>
    <message>
        <source>My exchange field 3</source>
        <translation>Mio campo di scambio 3</translation>
    </message>
    <message>
        <source>S&amp;erials from:</source>
        <translation>Num&amp;eri progressivi:</translation>
    </message>
    <message>
        <source>Serials from</source>
        <translation>Numeri progressivi</translation>
    </message>
    <message>
        <source>How far the contest has gone: the callers&apos; serial numbers are of its start, middle or end</source>
        <translation>A che punto è il contest: i numeri progressivi dei chiamanti sono dell&apos;inizio, della metà o della fine</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Ricevitore</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Velocità:</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Your sending speed; the callers send around it</source>
        <translation>La tua velocità di trasmissione; i chiamanti trasmettono intorno a essa</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>&amp;Tono:</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>The sidetone&apos;s pitch: a caller on your own frequency sounds there</source>
        <translation>La frequenza del tono locale: un chiamante sulla tua stessa frequenza suona lì</translation>
    </message>
    <message>
        <source>&amp;Bandwidth:</source>
        <translation>&amp;Banda passante:</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Banda passante</translation>
    </message>
    <message>
        <source>The receiver filter&apos;s width: callers far off your frequency fade through a narrow one</source>
        <translation>La larghezza del filtro del ricevitore: i chiamanti lontani dalla tua frequenza svaniscono in un filtro stretto</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>&amp;Noise at</source>
        <translation>&amp;Rumore a</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rumore</translation>
    </message>
    <message>
        <source>Band noise through the receiver filter</source>
        <translation>Rumore di banda attraverso il filtro del ricevitore</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Signal to noise ratio</source>
        <translation>Rapporto segnale/rumore</translation>
    </message>
    <message>
        <source>The tone&apos;s power against the noise&apos;s in 500 Hz</source>
        <translation>La potenza del tono rispetto a quella del rumore in 500 Hz</translation>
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
        <translation>I segnali dei chiamanti vanno in fading, ciascuno a un ritmo proprio</translation>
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
        <translation>Alcuni chiamanti hanno il flutter, come sui percorsi polari</translation>
    </message>
    <message>
        <source>Stat&amp;ic (QRN):</source>
        <translation>Scar&amp;iche (QRN):</translation>
    </message>
    <message>
        <source>Static (QRN)</source>
        <translation>Scariche (QRN)</translation>
    </message>
    <message>
        <source>Ot&amp;her stations (QRM):</source>
        <translation>Altre stazio&amp;ni (QRM):</translation>
    </message>
    <message>
        <source>Other stations (QRM)</source>
        <translation>Altre stazioni (QRM)</translation>
    </message>
    <message>
        <source>Callers</source>
        <translation>Chiamanti</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>&amp;Attività:</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>How many callers a CQ brings: half of it on average</source>
        <translation>Quanti chiamanti porta un CQ: in media la metà</translation>
    </message>
    <message>
        <source>Run len&amp;gth:</source>
        <translation>Durata del r&amp;un:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Run length</source>
        <translation>Durata del run</translation>
    </message>
    <message>
        <source>How long a run lasts</source>
        <translation>Quanto dura un run</translation>
    </message>
    <message>
        <source>Callers who make mis&amp;takes (LIDs)</source>
        <translation>Chiamanti che sbagliano (&amp;LID)</translation>
    </message>
    <message>
        <source>Callers who make mistakes (LIDs)</source>
        <translation>Chiamanti che sbagliano (LID)</translation>
    </message>
    <message>
        <source>Some callers send another RST, an exchange wrong at first, call out of turn or miss their call once</source>
        <translation>Alcuni chiamanti trasmettono un altro RST, uno scambio prima sbagliato, chiamano fuori turno o una volta non si accorgono di essere chiamati</translation>
    </message>
    <message>
        <source>&amp;Where callers come from:</source>
        <translation>&amp;Da dove vengono i chiamanti:</translation>
    </message>
    <message>
        <source>Where callers come from</source>
        <translation>Da dove vengono i chiamanti</translation>
    </message>
    <message>
        <source>&amp;Open file...</source>
        <translation>A&amp;pri file...</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Chooses the callsign list or the contest log the callers come from</source>
        <translation>Sceglie l&apos;elenco di nominativi o il log di contest da cui vengono i chiamanti</translation>
    </message>
    <message>
        <source>Key and logger</source>
        <translation>Tasto e logger</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Tasto:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>How the Control keys or a MIDI key adapter key: a straight key, or paddles</source>
        <translation>Come manipolano i tasti Ctrl o un adattatore MIDI per tasto: un tasto verticale o un paddle</translation>
    </message>
    <message>
        <source>Re&amp;verse paddles</source>
        <translation>&amp;Inverti paddle</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Inverti paddle</translation>
    </message>
    <message>
        <source>MI&amp;DI input:</source>
        <translation>Ingresso MI&amp;DI:</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Ingresso MIDI</translation>
    </message>
    <message>
        <source>The MIDI key adapter keyed from</source>
        <translation>L&apos;adattatore MIDI per tasto da cui si manipola</translation>
    </message>
    <message>
        <source>Let a contest logger ke&amp;y through UDP port</source>
        <translation>Fai manipolare un logger da contest tramite la porta &amp;UDP</translation>
    </message>
    <message>
        <source>Let a contest logger key</source>
        <translation>Fai manipolare un logger da contest</translation>
    </message>
    <message>
        <source>Listens for the network keyer protocol contest loggers speak</source>
        <translation>Ascolta il protocollo di keyer in rete usato dai logger da contest</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>Porta UDP</translation>
    </message>
    <message>
        <source>The port your logger keys to</source>
        <translation>La porta su cui manipola il tuo logger</translation>
    </message>
    <message>
        <source>Also from other machines</source>
        <translation>Anche da altri computer</translation>
    </message>
    <message>
        <source>Listens on every address, not only on this machine&apos;s own</source>
        <translation>Ascolta su ogni indirizzo, non solo su quello di questo computer</translation>
    </message>
    <message>
        <source>Resu&amp;lt</source>
        <translation>Risu&amp;ltato</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>The log check&apos;s marks, the score and the best runs of the contest</source>
        <translation>I segni del controllo del log, il punteggio e i migliori run del contest</translation>
    </message>
    <message>
        <source>Rate per five minutes</source>
        <translation>Ritmo per cinque minuti</translation>
    </message>
    <message>
        <source>QSOs per hour in each five minutes of the run</source>
        <translation>QSO orari in ciascun blocco di cinque minuti del run</translation>
    </message>
    <message numerus="yes">
        <source> (%n lines left out: no call or no whole QSO on them)</source>
        <translation>
            <numerusform> (%n riga tralasciata: senza nominativo o senza un QSO intero)</numerusform>
            <numerusform> (%n righe tralasciate: senza nominativo o senza un QSO intero)</numerusform>
        </translation>
    </message>
    <message>
        <source> Only its first stations are kept.</source>
        <translation> Vengono tenute solo le sue prime stazioni.</translation>
    </message>
    <message numerus="yes">
        <source>%n stations read%1.%2</source>
        <translation>
            <numerusform>%n stazione letta%1.%2</numerusform>
            <numerusform>%n stazioni lette%1.%2</numerusform>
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
        <translation>Trasmesso</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevuto</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>F1 CQ, F2 exchange, F3 TU, F4 my call, F5 his call, F6 QSO B4, F7 ?, F8 AGN, F12 wipe. Enter sends what the QSO calls for; Insert or ; call and exchange; + TU and log; Shift+Enter logs without sending. Space and Tab: the next field. Up and Down: RIT; Page Up and Page Down: speed. The Control keys are the paddles. Escape stops what is being sent, then the run.</source>
        <translation>F1 CQ, F2 scambio, F3 TU, F4 mio nominativo, F5 suo nominativo, F6 QSO B4, F7 ?, F8 AGN, F12 cancella. Invio trasmette ciò che il QSO richiede; Ins o ; nominativo e scambio; + TU e log; Maiusc+Invio registra senza trasmettere. Spazio e Tab: il campo successivo. Su e Giù: RIT; Pag Su e Pag Giù: velocità. I tasti Ctrl sono il paddle. Esc ferma ciò che si sta trasmettendo, poi il run.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Reading the contests…</source>
        <translation>Lettura dei contest…</translation>
    </message>
    <message>
        <source>The log is written to %1.</source>
        <translation>Il log è scritto in %1.</translation>
    </message>
    <message>
        <source>The log could not be written to %1: %2</source>
        <translation>Non è stato possibile scrivere il log in %1: %2</translation>
    </message>
    <message>
        <source>Reading the callers&apos; file was cancelled.</source>
        <translation>La lettura del file dei chiamanti è stata annullata.</translation>
    </message>
    <message>
        <source>Contest log</source>
        <translation>Log di contest</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Elenco di nominativi</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr *.txt);;All files (*)</source>
        <translation>Log Cabrillo (*.log *.cbr *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>Elenchi di nominativi (*.txt *.scp);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The file holds no station that may call in %1.</source>
        <translation>Il file non contiene alcuna stazione che possa chiamare in %1.</translation>
    </message>
    <message>
        <source>The run is over: %1 QSOs logged, %2 verified, score %3.</source>
        <translation>Il run è finito: %1 QSO registrati, %2 verificati, punteggio %3.</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr);;All files (*)</source>
        <translation>Log Cabrillo (*.log *.cbr);;Tutti i file (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1 left · %n QSOs</source>
        <translation>
            <numerusform>%1 rimasti · %n QSO</numerusform>
            <numerusform>%1 rimasti · %n QSO</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n points</source>
        <translation>
            <numerusform> · %n punto</numerusform>
            <numerusform> · %n punti</numerusform>
        </translation>
    </message>
    <message>
        <source> · %1 an hour · %2 WPM · RIT %3 Hz</source>
        <translation> · %1 all&apos;ora · %2 WPM · RIT %3 Hz</translation>
    </message>
    <message>
        <source>No logger keys now.</source>
        <translation>Nessun logger manipola ora.</translation>
    </message>
    <message>
        <source>Opening the port…</source>
        <translation>Apertura della porta…</translation>
    </message>
    <message>
        <source>A logger keys through UDP port %1 of %2.</source>
        <translation>Un logger manipola tramite la porta UDP %1 di %2.</translation>
    </message>
    <message>
        <source>every address</source>
        <translation>ogni indirizzo</translation>
    </message>
    <message>
        <source>this machine only</source>
        <translation>solo questo computer</translation>
    </message>
    <message>
        <source>Your logger&apos;s log</source>
        <translation>Il log del tuo logger</translation>
    </message>
    <message>
        <source>Your logger&apos;s log: %1 QSOs, %2 verified, score %3.</source>
        <translation>Il log del tuo logger: %1 QSO, %2 verificati, punteggio %3.</translation>
    </message>
    <message>
        <source>%1-%2 min</source>
        <translation>%1-%2 min</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificato</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>doppio</translation>
    </message>
    <message>
        <source>not in the caller&apos;s log</source>
        <translation>non nel log del chiamante</translation>
    </message>
    <message>
        <source>wrong call: %1 is right</source>
        <translation>nominativo errato: quello giusto è %1</translation>
    </message>
    <message>
        <source>wrong %1</source>
        <extracomment>%1: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>%1 errato</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1: score %2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1: punteggio %2&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;QSOs: %1 logged, %2 verified. Points: %3 claimed, %4 verified. Multipliers: %5. Ran %6 of its minutes%7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;QSO: %1 registrati, %2 verificati. Punti: %3 dichiarati, %4 verificati. Moltiplicatori: %5. Durata: %6 dei suoi minuti%7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source> (stopped early: practice, not a best run)</source>
        <translation> (fermato prima: esercizio, non un miglior run)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not verified:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Non verificati:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best runs&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Migliori run&lt;/b&gt; (%1)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;ancora nessuno&lt;/p&gt;</translation>
    </message>
    <message>
        <source>QSOs per hour</source>
        <translation>QSO all&apos;ora</translation>
    </message>
    <message>
        <source>Minutes into the run</source>
        <translation>Minuti dall&apos;inizio del run</translation>
    </message>
    <message>
        <source>%1: %2 an hour</source>
        <translation>%1: %2 all&apos;ora</translation>
    </message>
    <message>
        <source>No rate: the run was shorter than a block.</source>
        <translation>Nessun ritmo: il run è stato più breve di un blocco.</translation>
    </message>
    <message>
        <source>%1: score %2, %3 QSOs verified in %4 min</source>
        <translation>%1: punteggio %2, %3 QSO verificati in %4 min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leggero</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>State or power</source>
        <translation>Stato o potenza</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Member number or state</source>
        <translation>Numero di socio o stato</translation>
    </message>
    <message>
        <source>State or country</source>
        <translation>Stato o paese</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>the start of the contest</source>
        <translation>l&apos;inizio del contest</translation>
    </message>
    <message>
        <source>its middle</source>
        <translation>la metà</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>la fine</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>Nominativi generati</translation>
    </message>
    <message>
        <source>A callsign list file</source>
        <translation>Un file di elenco di nominativi</translation>
    </message>
    <message>
        <source>A contest log (Cabrillo)</source>
        <translation>Un log di contest (Cabrillo)</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>Tasto verticale</translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation>Iambic A</translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation>Iambic B</translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation>Ultimatic</translation>
    </message>
    <message>
        <source>The contests could not be read, so no run can start.</source>
        <translation>Non è stato possibile leggere i contest, quindi nessun run può iniziare.</translation>
    </message>
    <message>
        <source>Give your call in the set-up first.</source>
        <translation>Indicare prima il tuo nominativo nelle impostazioni.</translation>
    </message>
    <message>
        <source>%1 is no callsign: give yours in the set-up.</source>
        <translation>%1 non è un nominativo: indicare il tuo nelle impostazioni.</translation>
    </message>
    <message>
        <source>%1 asks for your %2: give it in the set-up.</source>
        <extracomment>%1: the contest; %2: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>%1 chiede il tuo %2: indicarlo nelle impostazioni.</translation>
    </message>
    <message>
        <source>RST</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>RST</translation>
    </message>
    <message>
        <source>number</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>numero</translation>
    </message>
    <message>
        <source>zone</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>zona</translation>
    </message>
    <message>
        <source>state or power</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>stato o potenza</translation>
    </message>
    <message>
        <source>name</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>nome</translation>
    </message>
    <message>
        <source>member number or state</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>numero di socio o stato</translation>
    </message>
    <message>
        <source>state or country</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>stato o paese</translation>
    </message>
    <message>
        <source>class</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>classe</translation>
    </message>
    <message>
        <source>section</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>sezione</translation>
    </message>
    <message>
        <source>My zone:</source>
        <translation>Mia zona:</translation>
    </message>
    <message>
        <source>My zone</source>
        <translation>Mia zona</translation>
    </message>
    <message>
        <source>My state or power:</source>
        <translation>Mio stato o potenza:</translation>
    </message>
    <message>
        <source>My state or power</source>
        <translation>Mio stato o potenza</translation>
    </message>
    <message>
        <source>My name:</source>
        <translation>Mio nome:</translation>
    </message>
    <message>
        <source>My name</source>
        <translation>Mio nome</translation>
    </message>
    <message>
        <source>My member number or state:</source>
        <translation>Mio numero di socio o stato:</translation>
    </message>
    <message>
        <source>My member number or state</source>
        <translation>Mio numero di socio o stato</translation>
    </message>
    <message>
        <source>My state or country:</source>
        <translation>Mio stato o paese:</translation>
    </message>
    <message>
        <source>My state or country</source>
        <translation>Mio stato o paese</translation>
    </message>
    <message>
        <source>My class:</source>
        <translation>Mia classe:</translation>
    </message>
    <message>
        <source>My class</source>
        <translation>Mia classe</translation>
    </message>
    <message>
        <source>My section:</source>
        <translation>Mia sezione:</translation>
    </message>
    <message>
        <source>My section</source>
        <translation>Mia sezione</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>%1%</source>
        <extracomment>a share in per cent, &quot;87%&quot;</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non misurato</translation>
    </message>
    <message>
        <source>%1: %2 (%3 of %4)</source>
        <extracomment>a character&apos;s accuracy: %2 the share, %3 of the %4 times it was sent were right</extracomment>
        <translation>%1: %2 (%3 su %4)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n characters sent</source>
        <extracomment>a day&apos;s copying: %1 the day, %2 the accuracy</extracomment>
        <translation>
            <numerusform>%1: %2, %n carattere trasmesso</numerusform>
            <numerusform>%1: %2, %n caratteri trasmessi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sprint(s), best %2 points, up to %3 WPM</source>
        <extracomment>a day&apos;s sprints: %1 the day, %2 the best attempt&apos;s points, %3 the top speed</extracomment>
        <translation>
            <numerusform>%1: %n sprint, migliore %2 punti, fino a %3 WPM</numerusform>
            <numerusform>%1: %n sprint, migliore %2 punti, fino a %3 WPM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, no key in time</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time</extracomment>
        <translation>
            <numerusform>%1: %2 di %n risposta in tempo, nessun tasto in tempo</numerusform>
            <numerusform>%1: %2 di %n risposte in tempo, nessun tasto in tempo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, median %3 ms</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time, %3 the median reaction time in milliseconds</extracomment>
        <translation>
            <numerusform>%1: %2 di %n risposta in tempo, mediana %3 ms</numerusform>
            <numerusform>%1: %2 di %n risposte in tempo, mediana %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fist score %2, %3 WPM, spaces %4 / %5 / %6 dits (ideal 1 / 3 / 7), %n check(s)</source>
        <extracomment>a day&apos;s sending: %1 the day, %2 the fist score (0 to 100), %3 the speed, %4 to %6 the spaces between elements, characters and words, in dits</extracomment>
        <translation>
            <numerusform>%1: manipolazione %2, %3 WPM, spazi %4 / %5 / %6 punti (ideale 1 / 3 / 7), %n controllo</numerusform>
            <numerusform>%1: manipolazione %2, %3 WPM, spazi %4 / %5 / %6 punti (ideale 1 / 3 / 7), %n controlli</numerusform>
        </translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first:</source>
        <translation>Precisione per carattere, dal più debole:</translation>
    </message>
    <message>
        <source>Most frequent confusions:</source>
        <translation>Confusioni più frequenti:</translation>
    </message>
    <message>
        <source>Per day:</source>
        <translation>Per giorno:</translation>
    </message>
    <message>
        <source>Sprints per day:</source>
        <translation>Sprint per giorno:</translation>
    </message>
    <message>
        <source>Recognition per day:</source>
        <translation>Riconoscimento per giorno:</translation>
    </message>
    <message>
        <source>Sending per day:</source>
        <translation>Trasmissione per giorno:</translation>
    </message>
    <message>
        <source>%1 copied as %2: %3 of %4</source>
        <extracomment>a confusion: %1 was sent and copied as %2, %3 times of the %4 times it was sent</extracomment>
        <translation>%1 copiato come %2: %3 su %4</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right, copy %3</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right, %3 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1: %n QSO, %2 dei campi del log giusti, copia %3</numerusform>
            <numerusform>%1: %n QSO, %2 dei campi del log giusti, copia %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right</extracomment>
        <translation>
            <numerusform>%1: %n QSO, %2 dei campi del log giusti</numerusform>
            <numerusform>%1: %n QSO, %2 dei campi del log giusti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), copy %2</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1: %n QSO, copia %2</numerusform>
            <numerusform>%1: %n QSO, copia %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s)</source>
        <extracomment>a day&apos;s QSOs: %1 the day</extracomment>
        <translation>
            <numerusform>%1: %n QSO</numerusform>
            <numerusform>%1: %n QSO</numerusform>
        </translation>
    </message>
    <message>
        <source>QSOs per day:</source>
        <translation>QSO per giorno:</translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>The progress record %1 cannot be opened: %2. Tonewick runs on without keeping a record.</source>
        <extracomment>%1 is the record&apos;s file, %2 why it cannot be opened</extracomment>
        <translation>Impossibile aprire il registro dei progressi %1: %2. Tonewick continua senza tenere un registro.</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>la sua cartella non è scrivibile</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>la sua cartella non può essere creata</translation>
    </message>
    <message>
        <source>The progress record %1 is in use by another running Tonewick. Tonewick runs on without keeping a record.</source>
        <translation>Il registro dei progressi %1 è in uso da un altro Tonewick in esecuzione. Tonewick continua senza tenere un registro.</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>è di sola lettura</translation>
    </message>
    <message>
        <source>The progress record %1 is damaged (%2). Tonewick leaves the file as it is. Tonewick runs on without keeping a record.</source>
        <extracomment>%2 is what the database&apos;s own check says of the damage, in English</extracomment>
        <translation>Il registro dei progressi %1 è danneggiato (%2). Tonewick lascia il file com&apos;è. Tonewick continua senza tenere un registro.</translation>
    </message>
    <message>
        <source>it was written by a later Tonewick (record version %1)</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>è stato scritto da un Tonewick più recente (versione del registro %1)</translation>
    </message>
    <message>
        <source>There is no progress record.</source>
        <translation>Non esiste un registro dei progressi.</translation>
    </message>
    <message>
        <source>Tonewick cannot store your last check in the progress record %1: %2. It is kept in memory, with any that follow, and stored as soon as the disk allows; if Tonewick ends before then, they are lost.</source>
        <extracomment>%1 is the record&apos;s file, %2 why the disk takes no more</extracomment>
        <translation>Tonewick non può salvare il tuo ultimo controllo nel registro dei progressi %1: %2. Viene tenuto in memoria, con quelli che seguono, e salvato appena il disco lo consente; se Tonewick termina prima, vanno persi.</translation>
    </message>
    <message>
        <source>Tonewick could not store your last check in the progress record %1; it is lost.</source>
        <translation>Tonewick non è riuscito a salvare il tuo ultimo controllo nel registro dei progressi %1; è andato perso.</translation>
    </message>
    <message numerus="yes">
        <source>%n checks could not be stored in %2 (%3) and are lost</source>
        <extracomment>said on the terminal as the program ends: %2 is the record&apos;s file, %3 why</extracomment>
        <translation>
            <numerusform>%n controllo non è stato salvato in %2 (%3) ed è andato perso</numerusform>
            <numerusform>%n controlli non sono stati salvati in %2 (%3) e sono andati persi</numerusform>
        </translation>
    </message>
    <message>
        <source>no answer to a check</source>
        <extracomment>what the record&apos;s check of its file says when the database answers nothing</extracomment>
        <translation>nessuna risposta a un controllo</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L&apos;esportazione è stata annullata.</translation>
    </message>
    <message>
        <source>The record&apos;s letter-case rule could not be set up.</source>
        <translation>Non è stato possibile impostare la regola del registro per maiuscole e minuscole.</translation>
    </message>
    <message>
        <source>It was written by a later Tonewick (record version %1).</source>
        <translation>È stato scritto da un Tonewick più recente (versione del registro %1).</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Da:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;A:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>&amp;Esercizio:</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>All drills</source>
        <translation>Tutti gli esercizi</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lezioni</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Trasmissione</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Riconoscimento</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Esporta &amp;CSV...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>Ca&amp;ratteri</translation>
    </message>
    <message>
        <source>Accuracy per character, scrolled sideways</source>
        <translation>Precisione per carattere, scorrevole in orizzontale</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>Precisione per carattere, dal più debole</translation>
    </message>
    <message>
        <source>Da&amp;ys</source>
        <translation>&amp;Giorni</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>Precisione e caratteri trasmessi per giorno</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>&amp;Trasmissione</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>Punteggio di manipolazione e velocità per giorno</translation>
    </message>
    <message>
        <source>Spacin&amp;g</source>
        <translation>S&amp;pazi</translation>
    </message>
    <message>
        <source>Spaces per day, in dits</source>
        <translation>Spazi per giorno, in punti</translation>
    </message>
    <message>
        <source>S&amp;print</source>
        <translation>Spri&amp;nt</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>Sprint per giorno</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>Ricon&amp;oscimento</translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation>Riconoscimento per giorno</translation>
    </message>
    <message>
        <source>Most frequent &amp;confusions:</source>
        <translation>Confusioni più &amp;frequenti:</translation>
    </message>
    <message>
        <source>Most frequent confusions</source>
        <translation>Confusioni più frequenti</translation>
    </message>
    <message>
        <source>Figures as te&amp;xt:</source>
        <translation>Dati come te&amp;sto:</translation>
    </message>
    <message>
        <source>Figures as text</source>
        <translation>Dati come testo</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>what a chart says to a screen reader when the record has nothing for it</extracomment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>Esportazione in %1...</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Esportato in %1.</translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation>L&apos;esportazione non è riuscita: %1</translation>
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
        <translation>QSO per giorno</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>%1 copied as %2</source>
        <translation>%1 copiato come %2</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 mancante</translation>
    </message>
    <message>
        <source>extra %1</source>
        <translation>%1 in più</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <source> Your copy ran far past what was sent: its last %L1 characters were not checked.</source>
        <translation> La tua copia è andata molto oltre ciò che è stato trasmesso: gli ultimi %L1 caratteri non sono stati controllati.</translation>
    </message>
    <message>
        <source>Group %1: %2.</source>
        <translation>Gruppo %1: %2.</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>Nessun errore.</translation>
    </message>
    <message>
        <source>Each group shows what was sent above your copy. Under a mistake: x wrong, ^ missed, + extra; _ stands for a character missing in a row. Choose a group to hear it again.</source>
        <translation>Ogni gruppo mostra ciò che è stato trasmesso sopra la tua copia. Sotto un errore: x sbagliato, ^ mancante, + in più; _ sta per un carattere che manca in una riga. Scegliere un gruppo per riascoltarlo.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is what the export writes: &quot;the loaded file cq.txt&quot;, &quot;the last groups of lesson 5&quot;</extracomment>
        <translation>Esporta %1</translation>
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
        <translation>File MIDI (*.mid)</translation>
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
        <translation>Lezione %1 · nuovo %2 · bloccata · %3</translation>
    </message>
    <message>
        <source>best %1 %</source>
        <translation>migliore %1%</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>non ancora valutata</translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · %3 · %4</source>
        <translation>Lezione %1 · nuovo %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>Precisione per carattere, dal più debole</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Precisione (%)</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>Precisione e caratteri trasmessi per giorno</translation>
    </message>
    <message>
        <source>Characters sent</source>
        <translation>Caratteri trasmessi</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>Punteggio di manipolazione e velocità per giorno</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>Manipolazione</translation>
    </message>
    <message>
        <source>Speed (WPM)</source>
        <translation>Velocità (WPM)</translation>
    </message>
    <message>
        <source>Spaces per day, in dits (ideal 1, 3 and 7)</source>
        <translation>Spazi per giorno, in punti (ideale 1, 3 e 7)</translation>
    </message>
    <message>
        <source>Between elements</source>
        <translation>Tra elementi</translation>
    </message>
    <message>
        <source>Between characters</source>
        <translation>Tra caratteri</translation>
    </message>
    <message>
        <source>Between words</source>
        <translation>Tra parole</translation>
    </message>
    <message>
        <source>Space (dits)</source>
        <translation>Spazio (punti)</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>Sprint per giorno</translation>
    </message>
    <message>
        <source>Best points</source>
        <translation>Punti migliori</translation>
    </message>
    <message>
        <source>Highest speed (WPM)</source>
        <translation>Velocità massima (WPM)</translation>
    </message>
    <message>
        <source>Top speed (WPM)</source>
        <translation>Velocità di punta (WPM)</translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation>Riconoscimento per giorno</translation>
    </message>
    <message>
        <source>Answered in time (%)</source>
        <translation>Risposte in tempo (%)</translation>
    </message>
    <message>
        <source>In time (%)</source>
        <translation>In tempo (%)</translation>
    </message>
    <message>
        <source>Median reaction time (ms)</source>
        <translation>Tempo di reazione mediano (ms)</translation>
    </message>
    <message>
        <source>Reaction (ms)</source>
        <translation>Reazione (ms)</translation>
    </message>
    <message>
        <source>%1 WPM characters · %2 WPM effective · %3 ms per tick</source>
        <translation>Caratteri %1 WPM · effettiva %2 WPM · %3 ms per tick</translation>
    </message>
    <message>
        <source>This box holds at most %L1 characters: the rest of what was pasted or typed was left out.</source>
        <translation>Questo campo contiene al massimo %L1 caratteri: il resto di ciò che è stato incollato o digitato è stato tralasciato.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right: %2 %</source>
        <extracomment>%1 of the characters sent were copied right, %2 is the share in per cent</extracomment>
        <translation>
            <numerusform>%1 di %n carattere trasmesso giusti: %2%</numerusform>
            <numerusform>%1 di %n caratteri trasmessi giusti: %2%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right, %2 extra: %3 %</source>
        <extracomment>%2 is how many characters were copied where none was sent; they count against the score.</extracomment>
        <translation>
            <numerusform>%1 di %n carattere trasmesso giusti, %2 in più: %3%</numerusform>
            <numerusform>%1 di %n caratteri trasmessi giusti, %2 in più: %3%</numerusform>
        </translation>
    </message>
    <message>
        <source>QSOs per day</source>
        <translation>QSO per giorno</translation>
    </message>
    <message>
        <source>Log fields right (%)</source>
        <translation>Campi del log giusti (%)</translation>
    </message>
    <message>
        <source>Fields right (%)</source>
        <translation>Campi giusti (%)</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSO</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(niente)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Trasmesso</translation>
    </message>
    <message>
        <source>You logged</source>
        <translation>Hai registrato</translation>
    </message>
    <message>
        <source>right</source>
        <translation>giusto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>sbagliato</translation>
    </message>
    <message>
        <source>%1: sent %2, you logged %3, %4.</source>
        <extracomment>A log&apos;s field checked: &quot;Name: sent BOB, you logged ROB, wrong.&quot;</extracomment>
        <translation>%1: trasmesso %2, hai registrato %3, %4.</translation>
    </message>
    <message>
        <source>What the partner copied of you</source>
        <translation>Ciò che il corrispondente ha copiato di te</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Passaggio %1</translation>
    </message>
    <message>
        <source>%1, copied as: %2.</source>
        <translation>%1, copiato come: %2.</translation>
    </message>
    <message>
        <source>%1: you meant %2; the partner copied %3. %4 %5</source>
        <translation>%1: intendevi %2; il corrispondente ha copiato %3. %4 %5</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Nominativo %1</translation>
    </message>
    <message>
        <source>The partner logged you as: %1.</source>
        <translation>Il corrispondente ti ha registrato come: %1.</translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>La tua copia</translation>
    </message>
    <message>
        <source>You wrote no copy.</source>
        <translation>Non hai scritto alcuna copia.</translation>
    </message>
    <message>
        <source>Your copy: %1 %2</source>
        <translation>La tua copia: %1 %2</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Corrispondente</translation>
    </message>
    <message>
        <source>First station</source>
        <translation>Prima stazione</translation>
    </message>
    <message>
        <source>Second station</source>
        <translation>Seconda stazione</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Nominativo</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parco</translation>
    </message>
    <message>
        <source>You logged your report as sent: %1.</source>
        <translation>Hai registrato il tuo rapporto come trasmesso: %1.</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>Manipolazione %1 su 100</translation>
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
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Kind of QSO</source>
        <translation>Tipo di QSO</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Work a partner</source>
        <translation>Fare un QSO con un corrispondente</translation>
    </message>
    <message>
        <source>Copy a QSO</source>
        <translation>Copiare un QSO</translation>
    </message>
    <message>
        <source>&amp;Who calls CQ:</source>
        <translation>&amp;Chi chiama CQ:</translation>
    </message>
    <message>
        <source>Who calls CQ</source>
        <translation>Chi chiama CQ</translation>
    </message>
    <message>
        <source>The partner calls CQ</source>
        <translation>Il corrispondente chiama CQ</translation>
    </message>
    <message>
        <source>I call CQ</source>
        <translation>Io chiamo CQ</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Livello:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>1: plain words, at your speed</source>
        <translation>1: parole in chiaro, alla tua velocità</translation>
    </message>
    <message>
        <source>2: abbreviations, near your speed, fading</source>
        <translation>2: abbreviazioni, vicino alla tua velocità, con fading</translation>
    </message>
    <message>
        <source>3: more of both, and a second station calling</source>
        <translation>3: più dell&apos;uno e dell&apos;altro, e una seconda stazione che chiama</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Velocità:</translation>
    </message>
    <message>
        <source>Your speed in words per minute</source>
        <translation>La tua velocità in parole al minuto</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>Ke&amp;yer:</source>
        <translation>Ke&amp;yer:</translation>
    </message>
    <message>
        <source>Keyer</source>
        <translation>Keyer</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>Tasto verticale</translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation>Iambic A</translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation>Iambic B</translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation>Ultimatic</translation>
    </message>
    <message>
        <source>Re&amp;verse paddles</source>
        <translation>&amp;Inverti paddle</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Inverti paddle</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>Co&amp;ntrolla</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>QSO status</source>
        <translation>Stato del QSO</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . / (with the focus anywhere but in a text box)</source>
        <translation>Tasto verticale: Spazio o Ctrl sinistro · Paddle: Ctrl sinistro/destro, [ ], . / (con il focus ovunque tranne che in un campo di testo)</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>Tasti che manipolano</translation>
    </message>
    <message>
        <source>Your &amp;over:</source>
        <translation>Il tuo passa&amp;ggio:</translation>
    </message>
    <message>
        <source>Your over, keyed by the program on Enter</source>
        <translation>Il tuo passaggio, manipolato dal programma con Invio</translation>
    </message>
    <message>
        <source>Se&amp;nd</source>
        <translation>Trasm&amp;etti</translation>
    </message>
    <message>
        <source>Send your over</source>
        <translation>Trasmetti il tuo passaggio</translation>
    </message>
    <message>
        <source>&amp;Copy:</source>
        <translation>C&amp;opia:</translation>
    </message>
    <message>
        <source>Your copy of what you hear</source>
        <translation>La tua copia di ciò che senti</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Nominativo</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <source>Number or park</source>
        <translation>Numero o parco</translation>
    </message>
    <message>
        <source>&amp;Partner:</source>
        <translation>Corrispon&amp;dente:</translation>
    </message>
    <message>
        <source>Partner&apos;s call</source>
        <translation>Nominativo del corrispondente</translation>
    </message>
    <message>
        <source>Partner&apos;s RST</source>
        <translation>RST del corrispondente</translation>
    </message>
    <message>
        <source>Partner&apos;s name</source>
        <translation>Nome del corrispondente</translation>
    </message>
    <message>
        <source>Partner&apos;s QTH</source>
        <translation>QTH del corrispondente</translation>
    </message>
    <message>
        <source>Partner&apos;s number or park</source>
        <translation>Numero o parco del corrispondente</translation>
    </message>
    <message>
        <source>Second stat&amp;ion:</source>
        <translation>&amp;Seconda stazione:</translation>
    </message>
    <message>
        <source>Second station&apos;s call</source>
        <translation>Nominativo della seconda stazione</translation>
    </message>
    <message>
        <source>Second station&apos;s RST</source>
        <translation>RST della seconda stazione</translation>
    </message>
    <message>
        <source>Second station&apos;s name</source>
        <translation>Nome della seconda stazione</translation>
    </message>
    <message>
        <source>Second station&apos;s QTH</source>
        <translation>QTH della seconda stazione</translation>
    </message>
    <message>
        <source>Second station&apos;s number or park</source>
        <translation>Numero o parco della seconda stazione</translation>
    </message>
    <message>
        <source>RST s&amp;ent:</source>
        <translation>&amp;RST trasmesso:</translation>
    </message>
    <message>
        <source>RST you sent</source>
        <translation>RST che hai trasmesso</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>Ris&amp;ultato:</translation>
    </message>
    <message>
        <source>Result of the QSO</source>
        <translation>Risultato del QSO</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the QSO data…</source>
        <translation>Lettura dei dati dei QSO…</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Tocca a te.</translation>
    </message>
    <message>
        <source>No QSO can be made: the QSO data could not be read (%1).</source>
        <translation>Nessun QSO possibile: non è stato possibile leggere i dati dei QSO (%1).</translation>
    </message>
    <message>
        <source>Some of the QSO data was left out: %1.</source>
        <translation>Una parte dei dati dei QSO è stata tralasciata: %1.</translation>
    </message>
    <message>
        <source>Choose a kind of QSO and press Start.</source>
        <translation>Scegliere un tipo di QSO e premere Avvia.</translation>
    </message>
    <message>
        <source>&amp;First station:</source>
        <translation>&amp;Prima stazione:</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parco</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Listen: the partner calls CQ. Answer it with its call and yours, by key or under Your over.</source>
        <translation>Ascolta: il corrispondente chiama CQ. Rispondigli con il suo nominativo e il tuo, con il tasto o sotto Il tuo passaggio.</translation>
    </message>
    <message>
        <source>Call CQ, by key or typed under Your over.</source>
        <translation>Chiama CQ, con il tasto o digitando sotto Il tuo passaggio.</translation>
    </message>
    <message>
        <source>Copy the QSO: write what you hear under Copy, and the log of both stations.</source>
        <translation>Copia il QSO: scrivi ciò che senti sotto Copia, e il log di entrambe le stazioni.</translation>
    </message>
    <message>
        <source>The QSO is over. Fill in the log and your copy, then Check.</source>
        <translation>Il QSO è finito. Compila il log e la tua copia, poi Controlla.</translation>
    </message>
    <message>
        <source>The partner is sending.</source>
        <translation>Il corrispondente sta trasmettendo.</translation>
    </message>
    <message>
        <source>Stopped. Fill in the log and your copy, then Check.</source>
        <translation>Fermato. Compila il log e la tua copia, poi Controlla.</translation>
    </message>
</context>
<context>
    <name>RecognitionWindow</name>
    <message>
        <source>Recognition</source>
        <translation>Riconoscimento</translation>
    </message>
    <message>
        <source>Answer &amp;window:</source>
        <translation>&amp;Finestra di risposta:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Answer window</source>
        <translation>Finestra di risposta</translation>
    </message>
    <message>
        <source>Seconds from the end of a character within which its key counts as in time</source>
        <translation>Secondi dalla fine di un carattere entro cui il suo tasto conta come in tempo</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Starts sounding characters; type each one as you recognise it</source>
        <translation>Inizia a suonare caratteri; digitare ciascuno appena lo riconosci</translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation>Fer&amp;ma (Esc)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stops and shows the result</source>
        <translation>Ferma e mostra il risultato</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s characters to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Scrive i caratteri dell&apos;ultima sessione in un file audio o MIDI, con accanto le soluzioni in un file di testo</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Tasto:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Type the character you heard; no Enter needed</source>
        <translation>Digitare il carattere sentito; non serve Invio</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>Ris&amp;ultato:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Per character, slowest first: the share answered in time and the median reaction time</source>
        <translation>Per carattere, dal più lento: la quota di risposte in tempo e il tempo di reazione mediano</translation>
    </message>
    <message>
        <source>No characters are unlocked yet.</source>
        <translation>Nessun carattere è ancora sbloccato.</translation>
    </message>
    <message>
        <source>It was %1: type %1 to go on.</source>
        <translation>Era %1: digitare %1 per continuare.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Ancora nessuna risposta.</translation>
    </message>
    <message>
        <source>Per character, slowest first:</source>
        <translation>Per carattere, dal più lento:</translation>
    </message>
    <message numerus="yes">
        <source>%n answered</source>
        <translation>
            <numerusform>%n risposta</numerusform>
            <numerusform>%n risposte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), no key</source>
        <extracomment>%1 is the character, %2 the share of its answers in time, %3 of %4 came in time</extracomment>
        <translation>%1: %2% in tempo (%3 su %4), nessun tasto</translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), median %5 ms</source>
        <extracomment>as above, and %5 the median reaction time in milliseconds</extracomment>
        <translation>%1: %2% in tempo (%3 su %4), mediana %5 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n in time.</source>
        <extracomment>%1 of the answers came in time</extracomment>
        <translation>
            <numerusform>%1 su %n in tempo.</numerusform>
            <numerusform>%1 su %n in tempo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendingWindow</name>
    <message>
        <source>Sending</source>
        <translation>Trasmissione</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Tasto:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>Tasto verticale</translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation>Iambic A</translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation>Iambic B</translation>
    </message>
    <message>
        <source>Ultimatic</source>
        <translation>Ultimatic</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Velocità:</translation>
    </message>
    <message>
        <source>Keyer speed in words per minute</source>
        <translation>Velocità del keyer in parole al minuto</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>&amp;Reverse paddles</source>
        <translation>&amp;Inverti paddle</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Inverti paddle</translation>
    </message>
    <message>
        <source>&amp;MIDI input:</source>
        <translation>Ingresso &amp;MIDI:</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Ingresso MIDI</translation>
    </message>
    <message>
        <source>MIDI input status</source>
        <translation>Stato dell&apos;ingresso MIDI</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>Te&amp;sto:</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Testo da trasmettere</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . /</source>
        <translation>Tasto verticale: Spazio o Ctrl sinistro · Paddle: Ctrl sinistro/destro, [ ], . /</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>Tasti che manipolano</translation>
    </message>
    <message>
        <source>MIDI notes that key</source>
        <translation>Note MIDI che manipolano</translation>
    </message>
    <message>
        <source>&amp;New groups</source>
        <translation>&amp;Nuovi gruppi</translation>
    </message>
    <message>
        <source>New groups</source>
        <translation>Nuovi gruppi</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Controlla</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Decoded text</source>
        <translation>Testo decodificato</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>Punteggio di manipolazione</translation>
    </message>
    <message>
        <source>Fist report</source>
        <translation>Rapporto sulla manipolazione</translation>
    </message>
    <message>
        <source>Characters keyed least evenly</source>
        <translation>Caratteri manipolati in modo meno regolare</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Picture of what was keyed</source>
        <translation>Immagine di ciò che è stato manipolato</translation>
    </message>
    <message>
        <source>MIDI key adapter: note %1 keys the tone itself; notes %2 and %3 (or %4 and %5) are the dit and dah paddles; Note On and Note Off on any channel.</source>
        <extracomment>The MIDI notes a key adapter sends, from the adapters&apos; one table.</extracomment>
        <translation>Adattatore MIDI per tasto: la nota %1 manipola direttamente il tono; le note %2 e %3 (o %4 e %5) sono le palette del punto e della linea; Note On e Note Off su qualsiasi canale.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Nothing was keyed, so there is nothing to check.</source>
        <translation>Non è stato manipolato nulla, quindi non c&apos;è niente da controllare.</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>Manipolazione %1 su 100</translation>
    </message>
    <message>
        <source>Least even: %1</source>
        <translation>Meno regolari: %1</translation>
    </message>
    <message>
        <source>Each mark and space keyed as a bar, the ideal timing beneath; the least even are red and flagged. %1</source>
        <translation>Ogni segno e spazio manipolato come una barra, sotto la temporizzazione ideale; i meno regolari sono rossi e segnalati. %1</translation>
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
        <translation>Tonewick non può salvare le impostazioni in %1: %2. Ciò che cambi resta in uso fino alla chiusura di Tonewick e viene salvato appena il file può essere scritto.</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>una cartella ha il suo nome</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>il file non può essere scritto</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>&amp;Altezza:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>&amp;Instrument:</source>
        <translation>&amp;Strumento:</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Synthesizer &amp;level:</source>
        <translation>Livello sinteti&amp;zzatore:</translation>
    </message>
    <message>
        <source>Built-in synthesizer level</source>
        <translation>Livello del sintetizzatore integrato</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>&amp;Effective speed (Farnsworth):</source>
        <translation>Velocità effettiva (Farns&amp;worth):</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>Velocità effettiva (Farnsworth)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spenta</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>&amp;Tone pitch:</source>
        <translation>&amp;Frequenza del tono:</translation>
    </message>
    <message>
        <source>Click-free tone pitch</source>
        <translation>Frequenza del tono senza click</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Rise ti&amp;me:</source>
        <translation>&amp;Tempo di salita:</translation>
    </message>
    <message>
        <source>Click-free tone rise time</source>
        <translation>Tempo di salita del tono senza click</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Band conditions</source>
        <translation>Condizioni di banda</translation>
    </message>
    <message>
        <source>&amp;Noise</source>
        <translation>&amp;Rumore</translation>
    </message>
    <message>
        <source>Band noise</source>
        <translation>Rumore di banda</translation>
    </message>
    <message>
        <source>Signal to noise and the receiver filter shape the noise</source>
        <translation>Il rapporto segnale/rumore e il filtro del ricevitore danno forma al rumore</translation>
    </message>
    <message>
        <source>Si&amp;gnal to noise:</source>
        <translation>Se&amp;gnale/rumore:</translation>
    </message>
    <message>
        <source>Signal-to-noise ratio in 500 Hz</source>
        <translation>Rapporto segnale/rumore in 500 Hz</translation>
    </message>
    <message>
        <source>Receiver &amp;filter:</source>
        <translation>F&amp;iltro del ricevitore:</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth</source>
        <translation>Larghezza di banda del filtro del ricevitore</translation>
    </message>
    <message>
        <source>Fa&amp;ding (QSB):</source>
        <translation>Fa&amp;ding (QSB):</translation>
    </message>
    <message>
        <source>Fading</source>
        <translation>Fading</translation>
    </message>
    <message>
        <source>&amp;Static (QRN):</source>
        <translation>S&amp;cariche (QRN):</translation>
    </message>
    <message>
        <source>Static crashes</source>
        <translation>Scariche atmosferiche</translation>
    </message>
    <message>
        <source>Other stations (&amp;QRM):</source>
        <translation>Altre stazioni (&amp;QRM):</translation>
    </message>
    <message>
        <source>Other stations</source>
        <translation>Altre stazioni</translation>
    </message>
    <message>
        <source>P&amp;review</source>
        <translation>Ant&amp;eprima</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Plays PARIS with the chosen sound at the current speed</source>
        <translation>Suona PARIS con il suono scelto alla velocità attuale</translation>
    </message>
    <message>
        <source>Lang&amp;uage:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language of the windows, from the next start of Tonewick</source>
        <translation>La lingua delle finestre, dal prossimo avvio di Tonewick</translation>
    </message>
    <message>
        <source>Takes effect when Tonewick starts again.</source>
        <translation>Ha effetto al prossimo avvio di Tonewick.</translation>
    </message>
    <message>
        <source>Bre&amp;ak-in:</source>
        <translation>Brea&amp;k-in:</translation>
    </message>
    <message>
        <source>Break-in</source>
        <translation>Break-in</translation>
    </message>
    <message>
        <source>What the band and the stations do while you key</source>
        <translation>Cosa fanno la banda e le stazioni mentre manipoli</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Spea&amp;king voice:</source>
        <translation>V&amp;oce parlante:</translation>
    </message>
    <message>
        <source>Speaking voice</source>
        <translation>Voce parlante</translation>
    </message>
    <message>
        <source>Speec&amp;h rate:</source>
        <translation>Velocità di lett&amp;ura:</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Velocità di lettura</translation>
    </message>
    <message>
        <source> words per minute</source>
        <translation> parole al minuto</translation>
    </message>
    <message>
        <source>Speech v&amp;olume:</source>
        <translation>Volu&amp;me della voce:</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Volume della voce</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Spell calls &amp;with:</source>
        <translation>Compitare i &amp;nominativi con:</translation>
    </message>
    <message>
        <source>Spell calls and characters with</source>
        <translation>Compitare nominativi e caratteri con</translation>
    </message>
    <message>
        <source>Say a&amp;bbreviations as their meaning (TNX: thanks)</source>
        <translation>Pronunciare le a&amp;bbreviazioni per esteso (TNX: thanks)</translation>
    </message>
    <message>
        <source>Sa&amp;y the answer in drills:</source>
        <translation>Dire la ris&amp;posta negli esercizi:</translation>
    </message>
    <message>
        <source>Say the answer in drills</source>
        <translation>Dire la risposta negli esercizi</translation>
    </message>
    <message>
        <source>In the Lessons, Sprint and Recognition windows</source>
        <translation>Nelle finestre Lezioni, Sprint e Riconoscimento</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont; the package fluid-soundfont-gm provides one (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas. fluid-soundfont-gm is the name of a Debian package.</extracomment>
        <translation>Il sintetizzatore integrato non ha trovato alcun soundfont General MIDI; il pacchetto fluid-soundfont-gm ne fornisce uno (cercati: %1). Tonewick prosegue senza suono.</translation>
    </message>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas</extracomment>
        <translation>Il sintetizzatore integrato non ha trovato alcun soundfont General MIDI (cercati: %1). Tonewick prosegue senza suono.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1. Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file</extracomment>
        <translation>Il sintetizzatore integrato non è riuscito a caricare il soundfont %1. Tonewick prosegue senza suono.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1 (%2). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file; %2: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>Il sintetizzatore integrato non è riuscito a caricare il soundfont %1 (%2). Tonewick prosegue senza suono.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started. Tonewick goes on without sound.</source>
        <translation>Non è stato possibile avviare il sintetizzatore integrato. Tonewick prosegue senza suono.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started (%1). Tonewick goes on without sound.</source>
        <extracomment>%1: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>Non è stato possibile avviare il sintetizzatore integrato (%1). Tonewick prosegue senza suono.</translation>
    </message>
    <message>
        <source>The built-in synthesizer has nothing to sound through: no sound server answered and no sound card could be opened (tried %1). Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;. Tonewick goes on without sound.</source>
        <extracomment>%1: the audio drivers tried (pulseaudio, alsa, ...), separated by commas. &quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>Il sintetizzatore integrato non ha dove suonare: nessun server audio ha risposto e non è stato possibile aprire alcuna scheda audio (provati: %1). Avvia il server audio (PulseAudio o PipeWire) o scegli una porta MIDI in &quot;Configurazione&quot; &gt; &quot;Dispositivo MIDI&quot;. Tonewick prosegue senza suono.</translation>
    </message>
    <message>
        <source>The built-in synthesizer is not open.</source>
        <translation>Il sintetizzatore integrato non è aperto.</translation>
    </message>
    <message>
        <source>The built-in synthesizer does not take this MIDI message.</source>
        <translation>Il sintetizzatore integrato non accetta questo messaggio MIDI.</translation>
    </message>
    <message>
        <source>The built-in synthesizer refused a MIDI message.</source>
        <translation>Il sintetizzatore integrato ha rifiutato un messaggio MIDI.</translation>
    </message>
    <message>
        <source>The built-in synthesizer&apos;s sound output has stopped taking notes.</source>
        <translation>L&apos;uscita audio del sintetizzatore integrato non accetta più note.</translation>
    </message>
    <message>
        <source>The sound server has gone away, so the built-in synthesizer is silent. It sounds again as soon as a sound server runs. Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;.</source>
        <extracomment>&quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>Il server audio è scomparso, quindi il sintetizzatore integrato tace. Suonerà di nuovo appena un server audio sarà in funzione. Avvia il server audio (PulseAudio o PipeWire) o scegli una porta MIDI in &quot;Configurazione&quot; &gt; &quot;Dispositivo MIDI&quot;.</translation>
    </message>
</context>
<context>
    <name>SpokenSetDialog</name>
    <message>
        <source>Export spoken set</source>
        <translation>Esporta serie parlata</translation>
    </message>
    <message>
        <source>Each item is sent in Morse, then said, then sent again: a set to copy by ear, anywhere.</source>
        <translation>Ogni elemento viene trasmesso in Morse, poi detto a voce, poi trasmesso di nuovo: una serie da copiare a orecchio, ovunque.</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Origine:</translation>
    </message>
    <message>
        <source>Source of the items</source>
        <translation>Origine degli elementi</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>Text or list file</source>
        <translation>File di testo o di elenco</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Cerca il file</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lezione:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lezione</translation>
    </message>
    <message>
        <source>How ma&amp;ny:</source>
        <translation>&amp;Quanti:</translation>
    </message>
    <message>
        <source>How many words or callsigns</source>
        <translation>Quante parole o nominativi</translation>
    </message>
    <message>
        <source>Character spee&amp;d:</source>
        <translation>&amp;Velocità dei caratteri:</translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation>Velocità dei caratteri</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>Effecti&amp;ve speed:</source>
        <translation>Velocità &amp;effettiva:</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>Velocità effettiva (Farnsworth)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spenta</translation>
    </message>
    <message>
        <source>Pa&amp;use around the voice:</source>
        <translation>&amp;Pausa attorno alla voce:</translation>
    </message>
    <message>
        <source>Pause around the voice</source>
        <translation>Pausa attorno alla voce</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Gap between items:</source>
        <translation>&amp;Intervallo tra gli elementi:</translation>
    </message>
    <message>
        <source>Gap between items</source>
        <translation>Intervallo tra gli elementi</translation>
    </message>
    <message>
        <source>&amp;Morse sounds:</source>
        <translation>Il &amp;Morse suona:</translation>
    </message>
    <message>
        <source>Times the Morse sounds</source>
        <translation>Volte che il Morse suona</translation>
    </message>
    <message>
        <source>The first before the voice, the others after it</source>
        <translation>La prima prima della voce, le altre dopo</translation>
    </message>
    <message>
        <source> times</source>
        <translation> volte</translation>
    </message>
    <message>
        <source>Voice sa&amp;ys it:</source>
        <translation>La voce lo &amp;dice:</translation>
    </message>
    <message>
        <source>Times the voice says it</source>
        <translation>Volte che la voce lo dice</translation>
    </message>
    <message>
        <source>Fi&amp;xed pitch:</source>
        <translation>&amp;Tono fisso:</translation>
    </message>
    <message>
        <source>Fixed pitch</source>
        <translation>Tono fisso</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>&amp;Random pitch per item (500 to 900 Hz)</source>
        <translation>Tono &amp;casuale per elemento (da 500 a 900 Hz)</translation>
    </message>
    <message>
        <source>Cour&amp;tesy tone between items</source>
        <translation>Tono di co&amp;rtesia tra gli elementi</translation>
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
        <translation>&amp;Cosa si trasmette:</translation>
    </message>
    <message>
        <source>What is sent</source>
        <translation>Cosa si trasmette</translation>
    </message>
    <message>
        <source>Generated callsigns, callsigns from a list file, common English words, or abbreviations and Q codes</source>
        <translation>Nominativi generati, nominativi da un file di elenco, parole inglesi comuni, o abbreviazioni e codici Q</translation>
    </message>
    <message>
        <source>List &amp;file...</source>
        <translation>&amp;File di elenco...</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>File di elenco</translation>
    </message>
    <message>
        <source>Chooses the file of callsigns, one a line</source>
        <translation>Sceglie il file di nominativi, uno per riga</translation>
    </message>
    <message>
        <source>Start s&amp;peed:</source>
        <translation>&amp;Velocità iniziale:</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>Velocità iniziale</translation>
    </message>
    <message>
        <source>Words per minute of the first item</source>
        <translation>Parole al minuto del primo elemento</translation>
    </message>
    <message>
        <source>Fi&amp;xed speed</source>
        <translation>Velocità fi&amp;ssa</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Velocità fissa</translation>
    </message>
    <message>
        <source>Keeps the start speed for every item; such practice is kept apart from the best attempts</source>
        <translation>Mantiene la velocità iniziale per ogni elemento; questo esercizio è tenuto separato dai tentativi migliori</translation>
    </message>
    <message>
        <source>Different p&amp;itch per item</source>
        <translation>Tono &amp;diverso per elemento</translation>
    </message>
    <message>
        <source>Different pitch per item</source>
        <translation>Tono diverso per elemento</translation>
    </message>
    <message>
        <source>Sends each item up to seven semitones above or below the chosen pitch, as on a crowded band</source>
        <translation>Trasmette ogni elemento fino a sette semitoni sopra o sotto il tono scelto, come su una banda affollata</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Starts an attempt of 50 items</source>
        <translation>Avvia un tentativo di 50 elementi</translation>
    </message>
    <message>
        <source>&amp;Replay (F6)</source>
        <translation>&amp;Riascolta (F6)</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Riascolta</translation>
    </message>
    <message>
        <source>Sends the current item again; it then scores half</source>
        <translation>Trasmette di nuovo l&apos;elemento attuale; allora vale la metà</translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation>Fer&amp;ma (Esc)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Ends the attempt</source>
        <translation>Termina il tentativo</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Writes the last attempt&apos;s items to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Scrive gli elementi dell&apos;ultimo tentativo in un file audio o MIDI, con accanto le soluzioni in un file di testo</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>Ris&amp;posta:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Type what you heard and press Enter</source>
        <translation>Digitare ciò che hai sentito e premere Invio</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>Ris&amp;ultato:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Every item: what was sent, what was typed with the differences marked, its speed and points; the total and the best attempts</source>
        <translation>Ogni elemento: ciò che è stato trasmesso, ciò che è stato digitato con le differenze segnate, la sua velocità e i punti; il totale e i tentativi migliori</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>Nominativi generati</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>Nominativi da un file di elenco</translation>
    </message>
    <message>
        <source>Common English words</source>
        <translation>Parole inglesi comuni</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>Abbreviazioni e codici Q</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Elenco di nominativi</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>Elenchi di nominativi (*.txt *.scp);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Item %1 of %2 · %3 WPM · %4 points</source>
        <extracomment>%1 is the item&apos;s number, %2 how many there are, %3 its speed, %4 the points so far</extracomment>
        <translation>Elemento %1 di %2 · %3 WPM · %4 punti</translation>
    </message>
    <message>
        <source>Sent</source>
        <extracomment>the headers of the table of answers: the item sent, what was typed, its speed, its points</extracomment>
        <translation>Trasmesso</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Digitato</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best attempts&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tentativi migliori&lt;/b&gt; (%1)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;ancora nessuno&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 · %2 points · up to %3 WPM</source>
        <extracomment>a best sprint: %1 when it was, %2 its points, %3 its top speed</extracomment>
        <translation>%1 · %2 punti · fino a %3 WPM</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Totale: %1 punti&lt;/b&gt;, velocità massima %2 WPM&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM (practice: not among the best)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Totale: %1 punti&lt;/b&gt;, velocità massima %2 WPM (esercizio: non tra i migliori)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WPM</translation>
    </message>
    <message>
        <source>%1 (replayed)</source>
        <extracomment>an item&apos;s points when it was heard again, which halves them</extracomment>
        <translation>%1 (riascoltato)</translation>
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
        <translation>Software libero per radioamatori</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>The text file to play, as Load File chose it</source>
        <translation>Il file di testo da suonare, come scelto da «Carica file»</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Leggi file</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Suona</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Read Blaster</source>
        <translation>Leggi Blaster</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>VELOCE</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCITÀ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Tick length in milliseconds: left is faster, right slower</source>
        <translation>Durata del tick in millisecondi: a sinistra più veloce, a destra più lento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Sound_Device</source>
        <translation>&amp;Dispositivo audio</translation>
    </message>
    <message>
        <source>&amp;Trainning</source>
        <translation>&amp;Esercizi</translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation>&amp;Configurazione</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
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
        <translation>&amp;Tastiera</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lezioni</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progressi</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>T&amp;rasmissione</translation>
    </message>
    <message>
        <source>Spr&amp;int</source>
        <translation>&amp;Sprint</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>Ri&amp;conoscimento</translation>
    </message>
    <message>
        <source>MIDI-Device</source>
        <translation>Dispositivo MIDI</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Impostazioni...</translation>
    </message>
    <message>
        <source>&amp;About Tonewick 2</source>
        <translation>&amp;Informazioni su Tonewick 2</translation>
    </message>
    <message>
        <source>Ac&amp;knowledges</source>
        <translation>&amp;Ringraziamenti</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Carica file</translation>
    </message>
    <message>
        <source>the loaded file %1</source>
        <translation>il file caricato %1</translation>
    </message>
    <message>
        <source>the Morse heard last</source>
        <translation>l&apos;ultimo Morse ascoltato</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Acknowledges</source>
        <translation>Ringraziamenti</translation>
    </message>
    <message>
        <source>There is nothing to export yet: open a text file or play a drill first</source>
        <translation>Non c&apos;è ancora niente da esportare: aprire prima un file di testo o suonare un esercizio</translation>
    </message>
    <message>
        <source>Export s&amp;poken set...</source>
        <translation>Esporta serie &amp;parlata...</translation>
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
        <translation>Carica file</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Enter opens the folder chosen</source>
        <translation>Invio apre la cartella scelta</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Enter loads the file chosen</source>
        <translation>Invio carica il file scelto</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Enter loads the file named</source>
        <translation>Invio carica il file indicato</translation>
    </message>
    <message>
        <source>Text Files|*.txt|All files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its masks, parted by &quot;|&quot;: translate the descriptions, keep the masks and every &quot;|&quot;</extracomment>
        <translation>File di testo|*.txt|Tutti i file (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>TASTIERA</translation>
    </message>
    <message>
        <source>Type to hear</source>
        <translation>Digita per ascoltare</translation>
    </message>
    <message>
        <source>Every letter, digit and mark typed here sounds its code</source>
        <translation>Ogni lettera, cifra e segno digitato qui suona il proprio codice</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Scelta</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Simbols</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Number of</source>
        <extracomment>The first line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation>Numero di</translation>
    </message>
    <message>
        <source>Characters</source>
        <extracomment>The second line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation>caratteri</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Numero di caratteri</translation>
    </message>
    <message>
        <source>Generate a New Sequence</source>
        <translation>Genera una nuova sequenza</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Write here the sequence you heard: </source>
        <translation>Scrivi qui la sequenza che hai sentito: </translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>La tua copia</translation>
    </message>
    <message>
        <source>Write the sequence you heard, then press Verify</source>
        <translation>Scrivi la sequenza che hai sentito, poi premi Verifica</translation>
    </message>
    <message>
        <source>and press Verify. </source>
        <extracomment>The second line of the instruction over the answer box, after &quot;Write here the sequence you heard&quot;</extracomment>
        <translation>e premi Verifica. </translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>If you already can&apos;t</source>
        <extracomment>Lines of one sentence beside the Show button, each a label of its own: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>Se proprio non riesci</translation>
    </message>
    <message>
        <source>discover the sequence</source>
        <extracomment>The second line of the sentence beside the Show button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>a scoprire la sequenza</translation>
    </message>
    <message>
        <source>press this button : </source>
        <extracomment>The last line of the sentence beside the Show button, before the button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>premi questo pulsante: </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>The sequence</source>
        <translation>La sequenza</translation>
    </message>
    <message>
        <source>Weak characters more often</source>
        <translation>Caratteri deboli più spesso</translation>
    </message>
    <message>
        <source>Draws each character in proportion to how often it was missed or confused in its recent checks</source>
        <translation>Estrae ogni carattere in proporzione a quante volte è stato mancato o confuso nei controlli recenti</translation>
    </message>
    <message>
        <source>Your copy checked</source>
        <translation>La tua copia controllata</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the verdict when the copy is the sequence</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliato</translation>
    </message>
</context>
<context>
    <name>tonewick::app::ExportRunner</name>
    <message>
        <source>Exporting %1</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>Esportazione di %1</translation>
    </message>
    <message>
        <source>Exporting %1 to %2</source>
        <extracomment>%1 is what is exported (&quot;the loaded file cq.txt&quot;), %2 the file written</extracomment>
        <translation>Esportazione di %1 in %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::FileLoadProgress</name>
    <message>
        <source>Loading %1</source>
        <translation>Caricamento di %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::KeyedTimelineView</name>
    <message>
        <source>Picture of what was keyed</source>
        <translation>Immagine di ciò che è stato manipolato</translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>Manipolato</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Ideale</translation>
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
        <translation>In uso: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Looking for sound outputs…</source>
        <translation>Ricerca delle uscite audio…</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <translation>%1 (in uso)</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SettingsDialog</name>
    <message>
        <source>A MIDI port plays now: Tone pitch, Rise time and the band conditions sound through the built-in synthesizer only (Config &gt; MIDI-Device).</source>
        <translation>Ora suona una porta MIDI: Frequenza del tono, Tempo di salita e le condizioni di banda suonano solo tramite il sintetizzatore integrato (Configurazione &gt; Dispositivo MIDI).</translation>
    </message>
    <message>
        <source>The click-free tone sounds at Tone pitch; Pitch is the other instruments&apos; MIDI note.</source>
        <translation>Il tono senza click suona alla Frequenza del tono; Altezza è la nota MIDI degli altri strumenti.</translation>
    </message>
    <message>
        <source>Tone pitch and Rise time shape the click-free tone, the first instrument.</source>
        <translation>Frequenza del tono e Tempo di salita danno forma al tono senza click, il primo strumento.</translation>
    </message>
    <message>
        <source>The ratio and the filter below shape it.</source>
        <translation>Il rapporto e il filtro qui sotto gli danno forma.</translation>
    </message>
    <message>
        <source>The ratio and the filter need noise.</source>
        <translation>Il rapporto e il filtro richiedono il rumore.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Slow (about 0.1 Hz)</source>
        <translation>Lento (circa 0,1 Hz)</translation>
    </message>
    <message>
        <source>Fast (about 1 Hz)</source>
        <translation>Veloce (circa 1 Hz)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leggere</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Forti</translation>
    </message>
    <message>
        <source>Sine, click-free</source>
        <translation>Sinusoide, senza click</translation>
    </message>
    <message>
        <source>Sine, click-free (built-in synthesizer only)</source>
        <translation>Sinusoide, senza click (solo sintetizzatore integrato)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a General MIDI program: its number and its name, which stays in English, as synthesizers show it</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bank %1 · %2 %3</source>
        <translation>Banco %1 · %2 %3</translation>
    </message>
    <message>
        <source>Bank %1 · %2</source>
        <translation>Banco %1 · %2</translation>
    </message>
    <message>
        <source>Characters at %1 WPM. A slower effective speed adds silence between characters and words.</source>
        <translation>Caratteri a %1 WPM. Una velocità effettiva più bassa aggiunge silenzio tra caratteri e parole.</translation>
    </message>
    <message>
        <source>As on the desktop (%1)</source>
        <extracomment>the first choice of language: the desktop&apos;s, whose own name is %1</extracomment>
        <translation>Come il desktop (%1)</translation>
    </message>
    <message>
        <source>Mute the receiver</source>
        <translation>Silenzia il ricevitore</translation>
    </message>
    <message>
        <source>Receiver 20 dB down</source>
        <translation>Ricevitore abbassato di 20 dB</translation>
    </message>
    <message>
        <source>ITU spelling words (Kilo, One, Alpha)</source>
        <translation>Alfabeto fonetico ITU (Kilo, One, Alpha)</translation>
    </message>
    <message>
        <source>Letters (K, 1, A)</source>
        <translation>Lettere (K, 1, A)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>After a miss only</source>
        <translation>Solo dopo un errore</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Looking for the installed voices…</source>
        <translation>Ricerca delle voci installate…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>a voice&apos;s name and its language: &quot;English (Great Britain) · en-gb&quot;</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (non installata)</translation>
    </message>
    <message>
        <source>Speech cannot start: %1. The package espeak-ng-data holds the voices.</source>
        <translation>La sintesi vocale non può partire: %1. Il pacchetto espeak-ng-data contiene le voci.</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>nessuna voce è installata</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed any more: choose another.</source>
        <translation>La voce &quot;%1&quot; non è più installata: sceglierne un&apos;altra.</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <extracomment>the voice in use, by its identifier (&quot;en&quot;), while the installed voices are looked for</extracomment>
        <translation>%1 (in uso)</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SpokenSetDialog</name>
    <message>
        <source>&amp;Export...</source>
        <translation>Esport&amp;a...</translation>
    </message>
    <message>
        <source>Said by the voice &quot;%1&quot; at %2 words per minute (Config, Settings, Speech).</source>
        <translation>Detto dalla voce &quot;%1&quot; a %2 parole al minuto (Configurazione, Impostazioni, Voce).</translation>
    </message>
    <message>
        <source> time</source>
        <translation> volta</translation>
    </message>
    <message>
        <source> times</source>
        <translation> volte</translation>
    </message>
    <message>
        <source>Words of a text file</source>
        <translation>Parole di un file di testo</translation>
    </message>
    <message>
        <source>Characters of a lesson</source>
        <translation>Caratteri di una lezione</translation>
    </message>
    <message>
        <source>Common words of a lesson</source>
        <translation>Parole comuni di una lezione</translation>
    </message>
    <message>
        <source>Callsigns, generated</source>
        <translation>Nominativi, generati</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>Nominativi da un file di elenco</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>Abbreviazioni e codici Q</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Elenco di nominativi</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>File di testo</translation>
    </message>
    <message>
        <source>Text files (*.txt *.scp);;All files (*)</source>
        <translation>File di testo (*.txt *.scp);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose the file first (Browse...).</source>
        <translation>Scegliere prima il file (Sfoglia...).</translation>
    </message>
</context>
<context>
    <name>tonewick::playback::TonePlayer</name>
    <message>
        <source>The sound output &quot;%1&quot; is not there any more; Tonewick uses &quot;%2&quot; instead</source>
        <translation>L&apos;uscita audio &quot;%1&quot; non c&apos;è più; Tonewick usa invece &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>tonewick::speech::SpokenAnswers</name>
    <message>
        <source>The answer cannot be heard: %1</source>
        <translation>La risposta non si può ascoltare: %1</translation>
    </message>
</context>
</TS>
