<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;A Morse code trainer for amateur-radio operators.&lt;/p&gt;&lt;p&gt;Sound output in use: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Versión %2&lt;/p&gt;&lt;p&gt;Un entrenador de código Morse para radioaficionados.&lt;/p&gt;&lt;p&gt;Salida de sonido en uso: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is built on these free libraries:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2: the windows. GNU Lesser General Public License v3.0 (LGPL-3.0).&lt;/li&gt;&lt;li&gt;RtMidi %3: the MIDI ports. The RtMidi licence (MIT-style).&lt;/li&gt;&lt;li&gt;FluidSynth %4: the built-in synthesizer. GNU Lesser General Public License v2.1 (LGPL-2.1).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;%1 se basa en estas bibliotecas libres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2: las ventanas. GNU Lesser General Public License v3.0 (LGPL-3.0).&lt;/li&gt;&lt;li&gt;RtMidi %3: los puertos MIDI. La licencia de RtMidi (tipo MIT).&lt;/li&gt;&lt;li&gt;FluidSynth %4: el sintetizador integrado. GNU Lesser General Public License v2.1 (LGPL-2.1).&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>0 (off) or a number from %1 to %2</source>
        <extracomment>what --effective takes, after &quot;--effective must be&quot;</extracomment>
        <translation>0 (desactivada) o un número de %1 a %2</translation>
    </message>
    <message>
        <source>Write FILE as Morse code to OUT and exit. The type follows OUT&apos;s extension: .wav, .flac, .ogg, .mp3, .opus (audio) or .mid (MIDI).</source>
        <translation>Escribe ARCHIVO en código Morse en SALIDA y termina. El tipo lo da la extensión de SALIDA: .wav, .flac, .ogg, .mp3, .opus (audio) o .mid (MIDI).</translation>
    </message>
    <message>
        <source>OUT</source>
        <extracomment>the name the help gives the file --export writes</extracomment>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>Tick length in ms, %1 to %2 (a dit is two ticks).</source>
        <translation>Duración del tic en ms, de %1 a %2 (un punto dura dos tics).</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>the value of --tick, in milliseconds</extracomment>
        <translation>MS</translation>
    </message>
    <message>
        <source>Character speed in words per minute, %1 to %2 (instead of --tick).</source>
        <translation>Velocidad de los caracteres en palabras por minuto, de %1 a %2 (en lugar de --tick).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>the value of --wpm, a number</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Effective speed in words per minute with longer gaps, %1 to %2; 0 is off.</source>
        <translation>Velocidad efectiva en palabras por minuto con pausas más largas, de %1 a %2; 0 la desactiva.</translation>
    </message>
    <message>
        <source>WPM</source>
        <extracomment>the value of --effective, in words per minute</extracomment>
        <translation>PPM</translation>
    </message>
    <message>
        <source>MIDI note of the tone, %1 to %2 (60 is middle C).</source>
        <translation>Nota MIDI del tono, de %1 a %2 (60 es el do central).</translation>
    </message>
    <message>
        <source>NOTE</source>
        <extracomment>the value of --pitch, a MIDI note number</extracomment>
        <translation>NOTA</translation>
    </message>
    <message>
        <source>General MIDI program, %1 to %2 (81 is Lead 1, square).</source>
        <extracomment>&quot;Lead 1, square&quot; is the instrument&apos;s General MIDI name, which synthesizers show in English</extracomment>
        <translation>Programa General MIDI, de %1 a %2 (81 es Lead 1, square).</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <extracomment>the value of --instrument, a General MIDI program number</extracomment>
        <translation>PROGRAMA</translation>
    </message>
    <message>
        <source>List the sound outputs and exit.</source>
        <translation>Muestra las salidas de sonido y termina.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>the name the help gives the file to open; &quot;FILE&quot; in the texts above is the same</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>A text file.</source>
        <translation>Un archivo de texto.</translation>
    </message>
    <message>
        <source>--%1 must be %2</source>
        <extracomment>%1 is the option&apos;s name, %2 what it takes (&quot;a number from 12 to 120&quot;)</extracomment>
        <translation>--%1 debe ser %2</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 debe ser un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>--export needs the text FILE to read</source>
        <translation>--export necesita el ARCHIVO de texto que leer</translation>
    </message>
    <message>
        <source>only one FILE can be exported at a time</source>
        <translation>solo se puede exportar un ARCHIVO cada vez</translation>
    </message>
    <message>
        <source>--tick and --wpm cannot be given together</source>
        <translation>--tick y --wpm no se pueden indicar a la vez</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un número de %1 a %2</translation>
    </message>
    <message>
        <source>--%1 only goes with --export</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 solo se usa con --export</translation>
    </message>
    <message>
        <source>only one FILE can be opened</source>
        <translation>solo se puede abrir un ARCHIVO</translation>
    </message>
    <message>
        <source>--%1 must be %2 or %3</source>
        <extracomment>%1 is the option&apos;s name, %2 and %3 the words it takes, typed as they stand</extracomment>
        <translation>--%1 debe ser %2 o %3</translation>
    </message>
    <message>
        <source>--%1 must be one of %2</source>
        <extracomment>%1 is the option&apos;s name, %2 the bandwidths it takes (&quot;250, 500, 2400&quot;)</extracomment>
        <translation>--%1 debe ser uno de estos valores: %2</translation>
    </message>
    <message>
        <source>The click-free sine tone at HZ, %1 to %2 (instead of the instrument).</source>
        <extracomment>HZ is the name the help gives the option&apos;s value</extracomment>
        <translation>El tono senoidal sin clics a HZ, de %1 a %2 (en lugar del instrumento).</translation>
    </message>
    <message>
        <source>HZ</source>
        <extracomment>the value of --tone and --filter, in hertz</extracomment>
        <translation>HZ</translation>
    </message>
    <message>
        <source>Rise and fall time of the click-free tone in ms, %1 to %2.</source>
        <translation>Tiempo de subida y bajada del tono sin clics en ms, de %1 a %2.</translation>
    </message>
    <message>
        <source>Band noise at this signal-to-noise ratio in dB (noise counted in 500 Hz), %1 to %2.</source>
        <translation>Ruido de banda con esta relación señal/ruido en dB (ruido medido en 500 Hz), de %1 a %2.</translation>
    </message>
    <message>
        <source>DB</source>
        <extracomment>the value of --snr, in decibels</extracomment>
        <translation>DB</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth in Hz: %1.</source>
        <translation>Ancho de banda del filtro del receptor en Hz: %1.</translation>
    </message>
    <message>
        <source>Fading: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Desvanecimiento (QSB): %1 o %2.</translation>
    </message>
    <message>
        <source>RATE</source>
        <extracomment>the value of --qsb, how fast the signal fades</extracomment>
        <translation>RITMO</translation>
    </message>
    <message>
        <source>Static crashes: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Estática (QRN): %1 o %2.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>the value of --qrn and --qrm, how much of it there is</extracomment>
        <translation>NIVEL</translation>
    </message>
    <message>
        <source>Other stations: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Otras estaciones (QRM): %1 o %2.</translation>
    </message>
    <message>
        <source>Seed of the band&apos;s random draws: the same seed gives the same sound.</source>
        <translation>Semilla de los sorteos aleatorios de la banda: la misma semilla da el mismo sonido.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is the file named on the command line, %2 why it cannot be read</extracomment>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Exporting %1: %2%</source>
        <extracomment>a line that counts up while the command line exports: %1 is the file written, %2 how much of it is done, in per cent</extracomment>
        <translation>Exportando %1: %2 %</translation>
    </message>
    <message>
        <source>Tonewick, a Morse code trainer. Starts with FILE loaded; with --export, writes the Morse code of FILE (or a spoken set, with --spoken or --spoken-set) to OUT and exits, without a window.</source>
        <extracomment>FILE and OUT are the names the help gives the arguments</extracomment>
        <translation>Tonewick, un entrenador de código Morse. Se abre con ARCHIVO cargado; con --export, escribe el código Morse de ARCHIVO (o una serie hablada, con --spoken o --spoken-set) en SALIDA y termina, sin ventana.</translation>
    </message>
    <message>
        <source>--%1 must be a number of seconds from %2 to %3</source>
        <extracomment>%1: the option; %2 and %3: the range in seconds</extracomment>
        <translation>--%1 debe ser un número de segundos de %2 a %3</translation>
    </message>
    <message>
        <source>--speed must be CHARACTERS or CHARACTERS/EFFECTIVE in WPM, characters from %1 to %2, effective from %3 up to the characters&apos; speed (&quot;25/10&quot;)</source>
        <extracomment>CHARACTERS and EFFECTIVE name the two speeds as the help does; %1 to %2: the range of the character speed; %3: the lowest effective speed</extracomment>
        <translation>--speed debe ser CARACTERES o CARACTERES/EFECTIVA en PPM, la velocidad de los caracteres de %1 a %2, la efectiva desde %3 hasta la de los caracteres («25/10»)</translation>
    </message>
    <message>
        <source>a spoken set takes either --spoken TEXTFILE or --spoken-set lesson|words|calls|abbreviations</source>
        <extracomment>TEXTFILE and lesson|words|calls|abbreviations as the help gives them</extracomment>
        <translation>una serie hablada lleva o bien --spoken ARCHIVOTEXTO o bien --spoken-set lesson|words|calls|abbreviations</translation>
    </message>
    <message>
        <source>--spoken-set must be lesson, words, calls or abbreviations</source>
        <extracomment>lesson, words, calls and abbreviations are the values, as typed</extracomment>
        <translation>--spoken-set debe ser lesson, words, calls o abbreviations</translation>
    </message>
    <message>
        <source>--spoken-set %1 needs --lesson N (1 to %2)</source>
        <extracomment>%1: the value given to --spoken-set (lesson or words); %2: the last lesson</extracomment>
        <translation>--spoken-set %1 necesita --lesson N (de 1 a %2)</translation>
    </message>
    <message>
        <source>--lesson goes with --spoken-set lesson or words</source>
        <translation>--lesson solo se usa con --spoken-set lesson o words</translation>
    </message>
    <message>
        <source>--list goes with --spoken-set calls</source>
        <translation>--list solo se usa con --spoken-set calls</translation>
    </message>
    <message>
        <source>--count goes with --spoken-set words or calls</source>
        <translation>--count solo se usa con --spoken-set words o calls</translation>
    </message>
    <message>
        <source>--speed and --%1 cannot be given together</source>
        <translation>--speed y --%1 no se pueden indicar a la vez</translation>
    </message>
    <message>
        <source>--random-pitch and --tone cannot be given together</source>
        <translation>--random-pitch y --tone no se pueden indicar a la vez</translation>
    </message>
    <message>
        <source>--spelling must be itu or letters</source>
        <extracomment>itu and letters are the values, as typed</extracomment>
        <translation>--spelling debe ser itu o letters</translation>
    </message>
    <message>
        <source>--%1 does not go with a spoken set, whose Morse is a sine: --tone HZ sets its pitch</source>
        <extracomment>HZ names the argument of --tone as the help does</extracomment>
        <translation>--%1 no se usa con una serie hablada, cuyo Morse es una senoide: --tone HZ fija su tono</translation>
    </message>
    <message>
        <source>a spoken set takes no FILE: --spoken names its text file</source>
        <extracomment>FILE names the argument as the help does</extracomment>
        <translation>una serie hablada no lleva ARCHIVO: --spoken indica su archivo de texto</translation>
    </message>
    <message>
        <source>With --export: a spoken set of TEXTFILE&apos;s words, each sent in Morse, then said, then sent again.</source>
        <translation>Con --export: una serie hablada de las palabras de ARCHIVOTEXTO, cada una transmitida en Morse, luego dicha y luego transmitida de nuevo.</translation>
    </message>
    <message>
        <source>TEXTFILE</source>
        <extracomment>the name the help gives the argument of --spoken</extracomment>
        <translation>ARCHIVOTEXTO</translation>
    </message>
    <message>
        <source>With --export: a spoken set of a lesson&apos;s characters (lesson), common words of a lesson (words), callsigns (calls) or the abbreviations and Q codes with their meanings (abbreviations).</source>
        <extracomment>lesson, words, calls and abbreviations are the values --spoken-set takes, as typed</extracomment>
        <translation>Con --export: una serie hablada de los caracteres de una lección (lesson), palabras comunes de una lección (words), indicativos (calls) o las abreviaturas y códigos Q con su significado (abbreviations).</translation>
    </message>
    <message>
        <source>KIND</source>
        <extracomment>the name the help gives the argument of --spoken-set</extracomment>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>The lesson of --spoken-set lesson or words, 1 to %1.</source>
        <extracomment>lesson and words are values of --spoken-set, as typed; %1: the last lesson</extracomment>
        <translation>La lección de --spoken-set lesson o words, de 1 a %1.</translation>
    </message>
    <message>
        <source>The callsigns of --spoken-set calls from a list file, one a line (generated ones without it).</source>
        <translation>Los indicativos de --spoken-set calls desde un archivo de lista, uno por línea (sin él, generados).</translation>
    </message>
    <message>
        <source>How many words or callsigns, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the count when none is given</extracomment>
        <translation>Cuántas palabras o indicativos, de %1 a %2 (%3 al principio).</translation>
    </message>
    <message>
        <source>A spoken set&apos;s speed in WPM: characters, or characters/effective (&quot;25/10&quot;), exactly.</source>
        <translation>La velocidad de una serie hablada en PPM: la de los caracteres, o caracteres/efectiva («25/10»), exacta.</translation>
    </message>
    <message>
        <source>Seconds between the Morse and the voice, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the pause when none is given</extracomment>
        <translation>Segundos entre el Morse y la voz, de %1 a %2, %3 al principio.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <extracomment>the name the help gives an argument in seconds</extracomment>
        <translation>SEGUNDOS</translation>
    </message>
    <message>
        <source>Seconds between two items, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the gap when none is given</extracomment>
        <translation>Segundos entre dos ítems, de %1 a %2, %3 al principio.</translation>
    </message>
    <message>
        <source>How often each item&apos;s Morse sounds, %1 to %2 (%3 at first: before and after the voice).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>Cuántas veces suena el Morse de cada ítem, de %1 a %2 (%3 al principio: antes y después de la voz).</translation>
    </message>
    <message>
        <source>How often the voice says each item, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>Cuántas veces dice la voz cada ítem, de %1 a %2 (%3 al principio).</translation>
    </message>
    <message>
        <source>Each item at a pitch of its own from %1 to %2 Hz, drawn from --seed.</source>
        <translation>Cada ítem con un tono propio de %1 a %2 Hz, sorteado a partir de --seed.</translation>
    </message>
    <message>
        <source>A short high tone between two items.</source>
        <translation>Un tono agudo breve entre dos ítems.</translation>
    </message>
    <message>
        <source>The espeak-ng voice that speaks (see --list-voices; your settings&apos; at first).</source>
        <translation>La voz de espeak-ng que habla (véase --list-voices; al principio, la de los ajustes).</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>the name the help gives the argument of --voice</extracomment>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>The voice&apos;s rate in words per minute, %1 to %2.</source>
        <translation>La velocidad de la voz en palabras por minuto, de %1 a %2.</translation>
    </message>
    <message>
        <source>Calls and characters spelled with the ITU words (itu: &quot;Kilo One&quot;) or as letters (letters).</source>
        <extracomment>itu and letters are the values --spelling takes, as typed; &quot;Kilo One&quot; is the ITU spelling of K1, said in English</extracomment>
        <translation>Indicativos y caracteres deletreados con las palabras de la UIT (itu: «Kilo One») o como letras (letters).</translation>
    </message>
    <message>
        <source>HOW</source>
        <extracomment>the name the help gives the argument of --spelling</extracomment>
        <translation>CÓMO</translation>
    </message>
    <message>
        <source>Abbreviations said as their meanings (TNX: &quot;thanks&quot;).</source>
        <extracomment>TNX is the abbreviation sent on the air; &quot;thanks&quot; what the voice says for it</extracomment>
        <translation>Abreviaturas dichas con su significado (TNX: «thanks»).</translation>
    </message>
    <message>
        <source>List the speaking voices and exit.</source>
        <translation>Listar las voces y salir.</translation>
    </message>
</context>
<context>
    <name>ContestLogs</name>
    <message>
        <source>Reading the contest log was cancelled.</source>
        <translation>Se ha cancelado la lectura del log de concurso.</translation>
    </message>
    <message>
        <source>The file is not a Cabrillo contest log: it does not begin with START-OF-LOG:.</source>
        <extracomment>START-OF-LOG: is how a Cabrillo log begins, as it stands</extracomment>
        <translation>El archivo no es un log de concurso Cabrillo: no empieza por START-OF-LOG:.</translation>
    </message>
    <message>
        <source>The contest log could not be read to its end.</source>
        <translation>No se ha podido leer el log de concurso hasta el final.</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign.</source>
        <translation>El log de concurso no contiene ninguna línea QSO con un indicativo.</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign that could be read.</source>
        <translation>El log de concurso no contiene ninguna línea QSO con un indicativo legible.</translation>
    </message>
    <message>
        <source>The contest log %1 is not a file that can be read.</source>
        <translation>El log de concurso %1 no es un archivo que se pueda leer.</translation>
    </message>
    <message>
        <source>The contest log %1 cannot be opened.</source>
        <translation>No se puede abrir el log de concurso %1.</translation>
    </message>
    <message>
        <source>Choose a contest log file first.</source>
        <translation>Elige primero un archivo de log de concurso.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>a row of an unknown kind, &apos;%1&apos;</source>
        <translation>una fila de un tipo desconocido, «%1»</translation>
    </message>
    <message>
        <source>a country row has 7 cells</source>
        <translation>una fila de país tiene 7 celdas</translation>
    </message>
    <message>
        <source>a country needs an id of its own</source>
        <translation>un país necesita un identificador propio</translation>
    </message>
    <message>
        <source>a continent (NA SA EU AF AS OC) and zones (CQ 1-40, ITU 1-90) needed</source>
        <translation>se necesitan un continente (NA SA EU AF AS OC) y zonas (CQ 1-40, ITU 1-90)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no prefix or range</source>
        <translation>«%1» no es un prefijo ni un intervalo</translation>
    </message>
    <message>
        <source>the prefix %1 belongs to another country already</source>
        <translation>el prefijo %1 ya pertenece a otro país</translation>
    </message>
    <message>
        <source>an area row has 6 cells and names a known country</source>
        <translation>una fila de área tiene 6 celdas y nombra un país conocido</translation>
    </message>
    <message>
        <source>an area needs its zones (CQ 1-40, ITU 1-90)</source>
        <translation>un área necesita sus zonas (CQ 1-40, ITU 1-90)</translation>
    </message>
    <message>
        <source>the area %1 of %2 is named twice</source>
        <extracomment>%1 is an area&apos;s key, %2 its country&apos;s id</extracomment>
        <translation>el área %1 de %2 aparece dos veces</translation>
    </message>
    <message>
        <source>an area of %1 names the state %2, which has no row</source>
        <extracomment>%1 is a country&apos;s id, %2 a state&apos;s code</extracomment>
        <translation>un área de %1 nombra el estado %2, que no tiene fila</translation>
    </message>
    <message>
        <source>a state row has 5 cells</source>
        <translation>una fila de estado tiene 5 celdas</translation>
    </message>
    <message>
        <source>a state needs its zones and at least one section</source>
        <translation>un estado necesita sus zonas y al menos una sección</translation>
    </message>
    <message>
        <source>the state %1 is named twice</source>
        <translation>el estado %1 aparece dos veces</translation>
    </message>
    <message>
        <source>neither [id] nor &quot;key = value&quot; inside a contest</source>
        <translation>ni [id] ni «key = value» dentro de un concurso</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>clave desconocida «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value %2 takes</source>
        <extracomment>%1 is a value, %2 the key of the contests file it was given to</extracomment>
        <translation>«%1» no es un valor que admita %2</translation>
    </message>
    <message>
        <source>a contest needs an id of its own</source>
        <translation>un concurso necesita un identificador propio</translation>
    </message>
    <message>
        <source>the contest %1 needs title, cq and tu</source>
        <translation>al concurso %1 le faltan title, cq y tu</translation>
    </message>
    <message>
        <source>the contest %1 needs powers</source>
        <translation>al concurso %1 le falta powers</translation>
    </message>
    <message>
        <source>the contest %1 needs members</source>
        <translation>al concurso %1 le falta members</translation>
    </message>
    <message>
        <source>the contest %1 needs transmitters and categories</source>
        <translation>al concurso %1 le faltan transmitters y categories</translation>
    </message>
    <message>
        <source>a name in capitals, then &apos;| ids&apos; or nothing</source>
        <translation>un nombre en mayúsculas, luego «| ids» o nada</translation>
    </message>
    <message>
        <source>%1 was not found with the program&apos;s data.</source>
        <translation>No se ha encontrado %1 entre los datos del programa.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the data file, %2 the row left out and why</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>a row of a data file left out: %1 the line&apos;s number, %2 what is wrong with it</extracomment>
        <translation>línea %1: %2</translation>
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
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>permission to write there is denied</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>no hay permiso para escribir ahí</translation>
    </message>
    <message>
        <source>the file would grow past the largest size allowed</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>el archivo superaría el tamaño máximo permitido</translation>
    </message>
</context>
<context>
    <name>DrillExports</name>
    <message>
        <source>lesson %1</source>
        <translation>la lección %1</translation>
    </message>
    <message>
        <source>your own characters</source>
        <translation>tus propios caracteres</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM</source>
        <extracomment>%1 is &quot;lesson 5&quot; or &quot;your own characters&quot;, %2 the characters&apos; speed</extracomment>
        <translation>Últimos grupos de %1, %2 PPM</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM (%3 WPM effective)</source>
        <extracomment>as above, and %3 the effective speed of the longer gaps</extracomment>
        <translation>Últimos grupos de %1, %2 PPM (%3 PPM efectivas)</translation>
    </message>
    <message>
        <source>the last groups of %1</source>
        <translation>los últimos grupos de %1</translation>
    </message>
    <message>
        <source>the last sprint&apos;s items</source>
        <translation>los ítems del último sprint</translation>
    </message>
    <message>
        <source>%1. %2 (%3 WPM)</source>
        <extracomment>a line of the answer key: the item&apos;s number, what was sent, its speed</extracomment>
        <translation>%1. %2 (%3 PPM)</translation>
    </message>
    <message>
        <source>the last recognition run&apos;s characters</source>
        <translation>los caracteres de la última ronda de reconocimiento</translation>
    </message>
    <message numerus="yes">
        <source>Last recognition run: %n characters, %1 WPM</source>
        <translation>
            <numerusform>Última ronda de reconocimiento: %n carácter, %1 PPM</numerusform>
            <numerusform>Última ronda de reconocimiento: %n caracteres, %1 PPM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last sprint: %n items (%1)</source>
        <extracomment>%1 is what was sent (&quot;Generated callsigns&quot;)</extracomment>
        <translation>
            <numerusform>Último sprint: %n ítem (%1)</numerusform>
            <numerusform>Último sprint: %n ítems (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Se ha producido un error desconocido</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the file is incomplete</source>
        <translation>el archivo está incompleto</translation>
    </message>
    <message>
        <source>A sound clip at %1 Hz cannot be exported</source>
        <translation>No se puede exportar un fragmento de sonido a %1 Hz</translation>
    </message>
    <message>
        <source>A sound clip could not be converted to %1 Hz: %2</source>
        <translation>No se ha podido convertir un fragmento de sonido a %1 Hz: %2</translation>
    </message>
    <message>
        <source>a WAV file holds at most %1 MiB and this one would take %2 MiB; FLAC, Ogg, MP3 and Opus files hold more</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>un archivo WAV admite como máximo %1 MiB y este ocuparía %2 MiB; los archivos FLAC, Ogg, MP3 y Opus admiten más</translation>
    </message>
    <message>
        <source>it would take %1 MiB and the disk has %2 MiB free</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>ocuparía %1 MiB y el disco tiene %2 MiB libres</translation>
    </message>
    <message>
        <source>.wav, .flac, .ogg, .mp3, .opus or .mid</source>
        <extracomment>the endings of the names of the files an export writes</extracomment>
        <translation>.wav, .flac, .ogg, .mp3, .opus o .mid</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in %2</source>
        <extracomment>%2 is the list of the names&apos; endings, &quot;.wav, .flac, .ogg, .mp3, .opus or .mid&quot;</extracomment>
        <translation>No se puede exportar a %1: el nombre debe terminar en %2</translation>
    </message>
    <message>
        <source>A MIDI file holds only Morse played as notes: export stations and sound clips as audio</source>
        <translation>Un archivo MIDI solo contiene Morse tocado como notas: exporta las estaciones y los fragmentos de sonido como audio</translation>
    </message>
    <message>
        <source>There is nothing to export</source>
        <translation>No hay nada que exportar</translation>
    </message>
    <message>
        <source>A script without a speed cannot be exported</source>
        <translation>No se puede exportar una secuencia sin velocidad</translation>
    </message>
    <message>
        <source>A station without a speed or pitch cannot be exported</source>
        <translation>No se puede exportar una estación sin velocidad o sin tono</translation>
    </message>
    <message>
        <source>A part of an export starts before it</source>
        <translation>Una parte de una exportación empieza antes que ella</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 why it cannot be written</extracomment>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>No General MIDI soundfont was found to render the audio with; the package fluid-soundfont-gm provides one</source>
        <extracomment>fluid-soundfont-gm is the name of a Debian package</extracomment>
        <translation>No se ha encontrado ningún soundfont General MIDI con el que generar el audio; el paquete fluid-soundfont-gm incluye uno</translation>
    </message>
    <message>
        <source>The soundfont %1 could not be loaded</source>
        <translation>No se ha podido cargar el soundfont %1</translation>
    </message>
    <message>
        <source>The synthesizer could not be started</source>
        <translation>No se ha podido iniciar el sintetizador</translation>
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
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number (the system&apos;s error code)</extracomment>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>This file is too large to play: its Morse needs %1 MiB and %2 MiB are free.</source>
        <extracomment>%1 and %2 are mebibytes (MiB): what the file&apos;s Morse would take, and what is free</extracomment>
        <translation>Este archivo es demasiado grande para reproducirlo: su Morse necesita %1 MiB y hay %2 MiB libres.</translation>
    </message>
</context>
<context>
    <name>FistTable</name>
    <message>
        <source>not measured</source>
        <translation>sin medir</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 dits</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>dits %1, dahs %2</source>
        <translation>puntos %1, rayas %2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 PPM</translation>
    </message>
    <message>
        <source>Dah : dit</source>
        <translation>Raya : punto</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Element space</source>
        <translation>Espacio entre elementos</translation>
    </message>
    <message>
        <source>Character space</source>
        <translation>Espacio entre caracteres</translation>
    </message>
    <message>
        <source>Word space</source>
        <translation>Espacio entre palabras</translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>Manipulado</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>Varies by</source>
        <translation>Variación</translation>
    </message>
    <message numerus="yes">
        <source>%n dit(s)</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, ideal %3.</source>
        <extracomment>A row of the fist report read out: &quot;Speed: 18.2 WPM, ideal 20 WPM.&quot;</extracomment>
        <translation>%1: %2, ideal %3.</translation>
    </message>
    <message>
        <source>%1: %2, ideal %3, varies by %4.</source>
        <extracomment>A row of the fist report read out, with how much it varies: &quot;Dah : dit: 2.8, ideal 3, varies by dits 12 %, dahs 9 %.&quot;</extracomment>
        <translation>%1: %2, ideal %3, variación %4.</translation>
    </message>
</context>
<context>
    <name>Keying</name>
    <message>
        <source>The MIDI input &quot;%1&quot; cannot be connected.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>No se puede conectar la entrada MIDI «%1».</translation>
    </message>
    <message>
        <source>The MIDI input &quot;%1&quot; is not there any more.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>La entrada MIDI «%1» ya no está.</translation>
    </message>
</context>
<context>
    <name>LessonsWindow</name>
    <message>
        <source>Lessons</source>
        <translation>Lecciones</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lección:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>The lessons with their characters, best score and whether they are unlocked, and your own characters</source>
        <translation>Las lecciones con sus caracteres, la mejor puntuación y si están desbloqueadas, y tus propios caracteres</translation>
    </message>
    <message>
        <source>&amp;Your characters:</source>
        <translation>&amp;Tus caracteres:</translation>
    </message>
    <message>
        <source>Your characters</source>
        <translation>Tus caracteres</translation>
    </message>
    <message>
        <source>The characters to practise when Your own characters is chosen</source>
        <translation>Los caracteres que se practican cuando se elige Tus propios caracteres</translation>
    </message>
    <message>
        <source>Type the characters to practise</source>
        <translation>Escribe los caracteres que quieres practicar</translation>
    </message>
    <message>
        <source>&amp;Group length:</source>
        <translation>Longitud de &amp;grupo:</translation>
    </message>
    <message>
        <source>Group length</source>
        <translation>Longitud de grupo</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Duración:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>New character</source>
        <translation>Carácter nuevo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s groups to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Guarda los grupos de la última ronda en un archivo de sonido o MIDI, con las soluciones en un archivo de texto al lado</translation>
    </message>
    <message>
        <source>&amp;Copy what you hear:</source>
        <translation>&amp;Copia lo que oyes:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Type the groups you hear, separated by blanks; Enter checks</source>
        <translation>Escribe los grupos que oyes, separados por espacios; Intro comprueba</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>Co&amp;mprobar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>Re&amp;sultado:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>What was sent and your copy, group by group, every mistake marked; a group replays when activated</source>
        <translation>Lo transmitido y tu copia, grupo a grupo, con cada error marcado; al activar un grupo se vuelve a oír</translation>
    </message>
    <message>
        <source>Mixed, %1 to %2</source>
        <translation>Mezcla, de %1 a %2</translation>
    </message>
    <message>
        <source>Your own characters</source>
        <translation>Tus propios caracteres</translation>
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
        <translation>raya</translation>
    </message>
    <message>
        <source>New in lesson %1: %2</source>
        <translation>Nuevo en la lección %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The run was stopped, so it does not count for the lesson.</source>
        <extracomment>%1 is how much was copied right (&quot;18 of 20 characters sent right: 90 %&quot;)</extracomment>
        <translation>%1. La ronda se ha detenido, así que no cuenta para la lección.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is how much was copied right, for the learner&apos;s own characters</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1. Not passed yet: %2 % passes the lesson.</source>
        <extracomment>%1 is how much was copied right, %2 the share that passes a lesson</extracomment>
        <translation>%1. Aún no superada: con un %2 % se supera la lección.</translation>
    </message>
    <message>
        <source>%1. Passed: lesson %2 is unlocked.</source>
        <translation>%1. Superada: la lección %2 está desbloqueada.</translation>
    </message>
    <message>
        <source>%1. Passed: that was the last lesson.</source>
        <translation>%1. Superada: era la última lección.</translation>
    </message>
    <message>
        <source>%1. Passed.</source>
        <translation>%1. Superada.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>The list file holds no callsigns: it is empty, or holds only comments.</source>
        <translation>El archivo de lista no contiene indicativos: está vacío o solo tiene comentarios.</translation>
    </message>
    <message numerus="yes">
        <source>The list file holds no callsigns: none of its %n lines is a callsign (letters, digits and strokes, with a letter and a digit).</source>
        <extracomment>the forms for one line and for more read differently in English: &quot;its one line is not a callsign&quot;, &quot;none of its %n lines is a callsign&quot;</extracomment>
        <translation>
            <numerusform>El archivo de lista no contiene indicativos: su única línea no es un indicativo (letras, cifras y barras, con al menos una letra y una cifra).</numerusform>
            <numerusform>El archivo de lista no contiene indicativos: ninguna de sus %n líneas es un indicativo (letras, cifras y barras, con al menos una letra y una cifra).</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 cannot be read: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read (&quot;no such file or directory&quot;)</extracomment>
        <translation>No se puede leer el archivo de lista %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a list file.</source>
        <translation>%1 es una carpeta, no un archivo de lista.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a pipe, a device or a socket), so it is not read.</source>
        <translation>%1 no es un archivo normal (es una tubería, un dispositivo o un socket), así que no se lee.</translation>
    </message>
    <message>
        <source>The list file %1 is written in %2, which Tonewick does not read: save it as plain text (ASCII or UTF-8).</source>
        <extracomment>%2 is the name of an encoding, &quot;UTF-16 (little-endian)&quot;</extracomment>
        <translation>El archivo de lista %1 está escrito en %2, que Tonewick no lee: guárdalo como texto plano (ASCII o UTF-8).</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: it needs %2 MiB and %3 MiB are free.</source>
        <extracomment>%2 and %3 are mebibytes (MiB): what the list would take, and what is free</extracomment>
        <translation>El archivo de lista %1 es demasiado grande para leerlo: necesita %2 MiB y hay %3 MiB libres.</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: the memory ran out.</source>
        <translation>El archivo de lista %1 es demasiado grande para leerlo: se ha agotado la memoria.</translation>
    </message>
    <message>
        <source>Choose a list file of callsigns first (List file...).</source>
        <extracomment>&quot;List file...&quot; is the Sprint window&apos;s button</extracomment>
        <translation>Elige primero un archivo de lista de indicativos (Archivo de lista...).</translation>
    </message>
    <message>
        <source>The English word lists are not installed (Debian package scowl, in %1).</source>
        <extracomment>scowl is the name of the Debian package; %1 is its folder</extracomment>
        <translation>Las listas de palabras en inglés no están instaladas (paquete de Debian scowl, en %1).</translation>
    </message>
    <message>
        <source>No common English word of 2 to 8 letters is made only of the characters unlocked so far; a few more lessons will give some.</source>
        <translation>Ninguna palabra inglesa común de 2 a 8 letras está formada solo por los caracteres desbloqueados hasta ahora; unas cuantas lecciones más darán algunas.</translation>
    </message>
    <message>
        <source>The list of abbreviations (%1) was not found with the program&apos;s data.</source>
        <translation>No se ha encontrado la lista de abreviaturas (%1) entre los datos del programa.</translation>
    </message>
    <message>
        <source>The list of abbreviations at %1 is empty.</source>
        <translation>La lista de abreviaturas de %1 está vacía.</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations (%1) were not found with the program&apos;s data.</source>
        <translation>No se han encontrado los significados de las abreviaturas (%1) entre los datos del programa.</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations at %1 are empty.</source>
        <translation>Los significados de las abreviaturas de %1 están vacíos.</translation>
    </message>
</context>
<context>
    <name>LoggerLink</name>
    <message>
        <source>The logger link cannot listen on UDP port %1: %2.</source>
        <extracomment>%1 is the port&apos;s number, %2 why, in the network library&apos;s words</extracomment>
        <translation>El enlace con el logger no puede escuchar en el puerto UDP %1: %2.</translation>
    </message>
</context>
<context>
    <name>MidiInputBox</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>No JACK server runs, so there is no JACK key input.</source>
        <translation>No hay ningún servidor JACK en marcha, así que no hay entrada de manipulador JACK.</translation>
    </message>
    <message>
        <source>Anything connected to %1 keys too.</source>
        <translation>Todo lo que se conecte a %1 también manipula.</translation>
    </message>
    <message>
        <source>Looking for MIDI inputs…</source>
        <translation>Buscando entradas MIDI…</translation>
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
        <translation>Hacer sonar el tono Morse en:</translation>
    </message>
    <message>
        <source>Sound outputs</source>
        <translation>Salidas de sonido</translation>
    </message>
    <message>
        <source>Enter chooses the output</source>
        <translation>Intro elige la salida</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Sintetizador integrado</translation>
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
        <translation>I&amp;ndicativo:</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>The call you copied; Enter sends what the QSO calls for</source>
        <translation>El indicativo que has copiado; Intro transmite lo que pide el QSO</translation>
    </message>
    <message>
        <source>Exchange:</source>
        <translation>Intercambio:</translation>
    </message>
    <message>
        <source>Exchange field 1</source>
        <translation>Campo 1 del intercambio</translation>
    </message>
    <message>
        <source>What the caller sent, as you heard it: cut numbers and 5NN read as the digits</source>
        <translation>Lo que ha transmitido la estación, tal como lo has oído: los números abreviados y el 5NN se leen como cifras</translation>
    </message>
    <message>
        <source>Exchange field 2</source>
        <translation>Campo 2 del intercambio</translation>
    </message>
    <message>
        <source>Exchange field 3</source>
        <translation>Campo 3 del intercambio</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Estado del run</translation>
    </message>
    <message>
        <source>On the &amp;air:</source>
        <translation>En el &amp;aire:</translation>
    </message>
    <message>
        <source>On the air</source>
        <translation>En el aire</translation>
    </message>
    <message>
        <source>What you sent, as it went out: typed messages as keyed, your key as it was read</source>
        <translation>Lo que has transmitido, tal como salió: los mensajes escritos como se manipularon y tu manipulador como se leyó</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>The QSOs logged in this run; after the run, the log check marks each one</source>
        <translation>Los QSO anotados en este run; al terminar, la comprobación del log marca cada uno</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Starts a run with the set-up</source>
        <translation>Inicia un run con la configuración</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Ends the run now and checks the log</source>
        <translation>Termina el run ahora y comprueba el log</translation>
    </message>
    <message>
        <source>E&amp;xport log...</source>
        <translation>&amp;Exportar log...</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar log</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s log as a Cabrillo 3.0 file</source>
        <translation>Guarda el log del último run como archivo Cabrillo 3.0</translation>
    </message>
    <message>
        <source>Check a logger&apos;s lo&amp;g...</source>
        <translation>&amp;Comprobar log de un logger...</translation>
    </message>
    <message>
        <source>Check a logger&apos;s log</source>
        <translation>Comprobar log de un logger</translation>
    </message>
    <message>
        <source>Checks the Cabrillo log your own logger wrote of the last run against the callers&apos; logs</source>
        <translation>Comprueba el log Cabrillo que tu propio logger escribió del último run con los logs de las estaciones</translation>
    </message>
    <message>
        <source>Set-&amp;up</source>
        <translation>Con&amp;figuración</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Contest and station</source>
        <translation>Concurso y estación</translation>
    </message>
    <message>
        <source>&amp;Contest:</source>
        <translation>&amp;Concurso:</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>Concurso</translation>
    </message>
    <message>
        <source>The contest whose exchange and rules the run follows</source>
        <translation>El concurso cuyo intercambio y reglas sigue el run</translation>
    </message>
    <message>
        <source>&amp;My call:</source>
        <translation>&amp;Mi indicativo:</translation>
    </message>
    <message>
        <source>My call</source>
        <translation>Mi indicativo</translation>
    </message>
    <message>
        <source>Your callsign, as you send it</source>
        <translation>Tu indicativo, tal como lo transmites</translation>
    </message>
    <message>
        <source>My exchange field 1</source>
        <translation>Mi campo 1 del intercambio</translation>
    </message>
    <message>
        <source>My exchange field 2</source>
        <translation>Mi campo 2 del intercambio</translation>
    </message>
    <message>
        <source>My exchange field 3</source>
        <translation>Mi campo 3 del intercambio</translation>
    </message>
    <message>
        <source>S&amp;erials from:</source>
        <translation>&amp;Números de serie de:</translation>
    </message>
    <message>
        <source>Serials from</source>
        <translation>Números de serie de</translation>
    </message>
    <message>
        <source>How far the contest has gone: the callers&apos; serial numbers are of its start, middle or end</source>
        <translation>En qué punto va el concurso: los números de serie de las estaciones son del comienzo, de la mitad o del final</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Receptor</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> PPM</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Your sending speed; the callers send around it</source>
        <translation>Tu velocidad de transmisión; las estaciones transmiten en torno a ella</translation>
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
        <translation>El tono del monitor: una estación en tu misma frecuencia suena a ese tono</translation>
    </message>
    <message>
        <source>&amp;Bandwidth:</source>
        <translation>Anc&amp;ho de banda:</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>The receiver filter&apos;s width: callers far off your frequency fade through a narrow one</source>
        <translation>El ancho del filtro del receptor: las estaciones alejadas de tu frecuencia se apagan en uno estrecho</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>&amp;Noise at</source>
        <translation>&amp;Ruido a</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>Band noise through the receiver filter</source>
        <translation>Ruido de banda a través del filtro del receptor</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Signal to noise ratio</source>
        <translation>Relación señal/ruido</translation>
    </message>
    <message>
        <source>The tone&apos;s power against the noise&apos;s in 500 Hz</source>
        <translation>La potencia del tono frente a la del ruido en 500 Hz</translation>
    </message>
    <message>
        <source>&amp;QSB</source>
        <translation>QS&amp;B</translation>
    </message>
    <message>
        <source>QSB</source>
        <translation>QSB</translation>
    </message>
    <message>
        <source>The callers&apos; signals fade, each at its own rate</source>
        <translation>Las señales de las estaciones se desvanecen, cada una a su ritmo</translation>
    </message>
    <message>
        <source>&amp;Flutter</source>
        <translation>A&amp;leteo</translation>
    </message>
    <message>
        <source>Flutter</source>
        <translation>Aleteo</translation>
    </message>
    <message>
        <source>Some callers flutter, as over the pole</source>
        <translation>Algunas estaciones llegan con aleteo, como por la ruta polar</translation>
    </message>
    <message>
        <source>Stat&amp;ic (QRN):</source>
        <translation>E&amp;stática (QRN):</translation>
    </message>
    <message>
        <source>Static (QRN)</source>
        <translation>Estática (QRN)</translation>
    </message>
    <message>
        <source>Ot&amp;her stations (QRM):</source>
        <translation>&amp;Otras estaciones (QRM):</translation>
    </message>
    <message>
        <source>Other stations (QRM)</source>
        <translation>Otras estaciones (QRM)</translation>
    </message>
    <message>
        <source>Callers</source>
        <translation>Estaciones que llaman</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>&amp;Actividad:</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>How many callers a CQ brings: half of it on average</source>
        <translation>Cuántas estaciones atrae un CQ: la mitad de esto por término medio</translation>
    </message>
    <message>
        <source>Run len&amp;gth:</source>
        <translation>&amp;Duración del run:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Run length</source>
        <translation>Duración del run</translation>
    </message>
    <message>
        <source>How long a run lasts</source>
        <translation>Cuánto dura un run</translation>
    </message>
    <message>
        <source>Callers who make mis&amp;takes (LIDs)</source>
        <translation>Estaciones &amp;que cometen errores (LID)</translation>
    </message>
    <message>
        <source>Callers who make mistakes (LIDs)</source>
        <translation>Estaciones que cometen errores (LID)</translation>
    </message>
    <message>
        <source>Some callers send another RST, an exchange wrong at first, call out of turn or miss their call once</source>
        <translation>Algunas estaciones dan otro RST, un intercambio mal a la primera, llaman fuera de turno o fallan su indicativo una vez</translation>
    </message>
    <message>
        <source>&amp;Where callers come from:</source>
        <translation>&amp;Procedencia de las estaciones:</translation>
    </message>
    <message>
        <source>Where callers come from</source>
        <translation>Procedencia de las estaciones</translation>
    </message>
    <message>
        <source>&amp;Open file...</source>
        <translation>Ele&amp;gir archivo...</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>Chooses the callsign list or the contest log the callers come from</source>
        <translation>Elige la lista de indicativos o el log de concurso del que salen las estaciones</translation>
    </message>
    <message>
        <source>Key and logger</source>
        <translation>Manipulador y logger</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>Manip&amp;ulador:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Manipulador</translation>
    </message>
    <message>
        <source>How the Control keys or a MIDI key adapter key: a straight key, or paddles</source>
        <translation>Cómo manipulan las teclas Control o un adaptador de manipulador MIDI: manipulador vertical o paletas</translation>
    </message>
    <message>
        <source>Re&amp;verse paddles</source>
        <translation>&amp;Invertir paletas</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Invertir paletas</translation>
    </message>
    <message>
        <source>MI&amp;DI input:</source>
        <translation>&amp;Entrada MIDI:</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>The MIDI key adapter keyed from</source>
        <translation>El adaptador de manipulador MIDI desde el que se manipula</translation>
    </message>
    <message>
        <source>Let a contest logger ke&amp;y through UDP port</source>
        <translation>De&amp;jar que un logger manipule por el puerto UDP</translation>
    </message>
    <message>
        <source>Let a contest logger key</source>
        <translation>Dejar que un logger de concursos manipule</translation>
    </message>
    <message>
        <source>Listens for the network keyer protocol contest loggers speak</source>
        <translation>Escucha el protocolo de manipulación por red que hablan los loggers de concursos</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>Puerto UDP</translation>
    </message>
    <message>
        <source>The port your logger keys to</source>
        <translation>El puerto al que manipula tu logger</translation>
    </message>
    <message>
        <source>Also from other machines</source>
        <translation>También desde otros equipos</translation>
    </message>
    <message>
        <source>Listens on every address, not only on this machine&apos;s own</source>
        <translation>Escucha en todas las direcciones, no solo en la de este equipo</translation>
    </message>
    <message>
        <source>Resu&amp;lt</source>
        <translation>Resu&amp;ltado</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>The log check&apos;s marks, the score and the best runs of the contest</source>
        <translation>Las marcas de la comprobación del log, la puntuación y los mejores runs del concurso</translation>
    </message>
    <message>
        <source>Rate per five minutes</source>
        <translation>Ritmo por cada cinco minutos</translation>
    </message>
    <message>
        <source>QSOs per hour in each five minutes of the run</source>
        <translation>QSO por hora en cada cinco minutos del run</translation>
    </message>
    <message numerus="yes">
        <source> (%n lines left out: no call or no whole QSO on them)</source>
        <translation>
            <numerusform> (%n línea omitida: sin indicativo o sin un QSO completo)</numerusform>
            <numerusform> (%n líneas omitidas: sin indicativo o sin un QSO completo)</numerusform>
        </translation>
    </message>
    <message>
        <source> Only its first stations are kept.</source>
        <translation> Solo se conservan sus primeras estaciones.</translation>
    </message>
    <message numerus="yes">
        <source>%n stations read%1.%2</source>
        <translation>
            <numerusform>%n estación leída%1.%2</numerusform>
            <numerusform>%n estaciones leídas%1.%2</numerusform>
        </translation>
    </message>
    <message>
        <source>#</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>F1 CQ, F2 exchange, F3 TU, F4 my call, F5 his call, F6 QSO B4, F7 ?, F8 AGN, F12 wipe. Enter sends what the QSO calls for; Insert or ; call and exchange; + TU and log; Shift+Enter logs without sending. Space and Tab: the next field. Up and Down: RIT; Page Up and Page Down: speed. The Control keys are the paddles. Escape stops what is being sent, then the run.</source>
        <translation>F1 CQ, F2 intercambio, F3 TU, F4 mi indicativo, F5 su indicativo, F6 QSO B4, F7 ?, F8 AGN, F12 borrar. Intro transmite lo que pide el QSO; Insert o ; indicativo e intercambio; + TU y anotar; Mayús+Intro anota sin transmitir. Espacio y Tab: el campo siguiente. Arriba y Abajo: RIT; Re Pág y Av Pág: velocidad. Las teclas Control son las paletas. Escape detiene lo que se está transmitiendo y luego el run.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Reading the contests…</source>
        <translation>Leyendo los concursos…</translation>
    </message>
    <message>
        <source>The log is written to %1.</source>
        <translation>El log se ha guardado en %1.</translation>
    </message>
    <message>
        <source>The log could not be written to %1: %2</source>
        <translation>No se ha podido guardar el log en %1: %2</translation>
    </message>
    <message>
        <source>Reading the callers&apos; file was cancelled.</source>
        <translation>Se ha cancelado la lectura del archivo de estaciones.</translation>
    </message>
    <message>
        <source>Contest log</source>
        <translation>Log de concurso</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Lista de indicativos</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr *.txt);;All files (*)</source>
        <translation>Logs Cabrillo (*.log *.cbr *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>Listas de indicativos (*.txt *.scp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file holds no station that may call in %1.</source>
        <translation>El archivo no contiene ninguna estación que pueda llamar en %1.</translation>
    </message>
    <message>
        <source>The run is over: %1 QSOs logged, %2 verified, score %3.</source>
        <translation>El run ha terminado: %1 QSO anotados, %2 verificados, puntuación %3.</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr);;All files (*)</source>
        <translation>Logs Cabrillo (*.log *.cbr);;Todos los archivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1 left · %n QSOs</source>
        <translation>
            <numerusform>quedan %1 · %n QSO</numerusform>
            <numerusform>quedan %1 · %n QSO</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n points</source>
        <translation>
            <numerusform> · %n punto</numerusform>
            <numerusform> · %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source> · %1 an hour · %2 WPM · RIT %3 Hz</source>
        <translation> · %1 por hora · %2 PPM · RIT %3 Hz</translation>
    </message>
    <message>
        <source>No logger keys now.</source>
        <translation>Ningún logger manipula ahora.</translation>
    </message>
    <message>
        <source>Opening the port…</source>
        <translation>Abriendo el puerto…</translation>
    </message>
    <message>
        <source>A logger keys through UDP port %1 of %2.</source>
        <translation>Un logger manipula por el puerto UDP %1 de %2.</translation>
    </message>
    <message>
        <source>every address</source>
        <translation>todas las direcciones</translation>
    </message>
    <message>
        <source>this machine only</source>
        <translation>solo este equipo</translation>
    </message>
    <message>
        <source>Your logger&apos;s log</source>
        <translation>El log de tu logger</translation>
    </message>
    <message>
        <source>Your logger&apos;s log: %1 QSOs, %2 verified, score %3.</source>
        <translation>El log de tu logger: %1 QSO, %2 verificados, puntuación %3.</translation>
    </message>
    <message>
        <source>%1-%2 min</source>
        <translation>%1-%2 min</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificado</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>duplicado</translation>
    </message>
    <message>
        <source>not in the caller&apos;s log</source>
        <translation>no está en el log de la estación</translation>
    </message>
    <message>
        <source>wrong call: %1 is right</source>
        <translation>indicativo erróneo: el correcto es %1</translation>
    </message>
    <message>
        <source>wrong %1</source>
        <extracomment>%1: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>error en %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1: score %2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1: puntuación %2&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;QSOs: %1 logged, %2 verified. Points: %3 claimed, %4 verified. Multipliers: %5. Ran %6 of its minutes%7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;QSO: %1 anotados, %2 verificados. Puntos: %3 declarados, %4 verificados. Multiplicadores: %5. Duró %6 de sus minutos%7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source> (stopped early: practice, not a best run)</source>
        <translation> (terminado antes de tiempo: práctica, no cuenta como mejor run)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not verified:&lt;/p&gt;</source>
        <translation>&lt;p&gt;No verificados:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best runs&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Mejores runs&lt;/b&gt; (%1)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;ninguno todavía&lt;/p&gt;</translation>
    </message>
    <message>
        <source>QSOs per hour</source>
        <translation>QSO por hora</translation>
    </message>
    <message>
        <source>Minutes into the run</source>
        <translation>Minutos de run</translation>
    </message>
    <message>
        <source>%1: %2 an hour</source>
        <translation>%1: %2 por hora</translation>
    </message>
    <message>
        <source>No rate: the run was shorter than a block.</source>
        <translation>Sin ritmo: el run ha sido más corto que un bloque.</translation>
    </message>
    <message>
        <source>%1: score %2, %3 QSOs verified in %4 min</source>
        <translation>%1: puntuación %2, %3 QSO verificados en %4 min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>State or power</source>
        <translation>Estado o potencia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Member number or state</source>
        <translation>Número de socio o estado</translation>
    </message>
    <message>
        <source>State or country</source>
        <translation>Estado o país</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>the start of the contest</source>
        <translation>el comienzo del concurso</translation>
    </message>
    <message>
        <source>its middle</source>
        <translation>la mitad</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>el final</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>Indicativos generados</translation>
    </message>
    <message>
        <source>A callsign list file</source>
        <translation>Un archivo de lista de indicativos</translation>
    </message>
    <message>
        <source>A contest log (Cabrillo)</source>
        <translation>Un log de concurso (Cabrillo)</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>Manipulador vertical</translation>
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
        <translation>No se han podido leer los concursos, así que no puede empezar ningún run.</translation>
    </message>
    <message>
        <source>Give your call in the set-up first.</source>
        <translation>Indica primero tu indicativo en la configuración.</translation>
    </message>
    <message>
        <source>%1 is no callsign: give yours in the set-up.</source>
        <translation>%1 no es un indicativo: indica el tuyo en la configuración.</translation>
    </message>
    <message>
        <source>%1 asks for your %2: give it in the set-up.</source>
        <extracomment>%1: the contest; %2: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>%1 pide tu %2: indícalo en la configuración.</translation>
    </message>
    <message>
        <source>RST</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>RST</translation>
    </message>
    <message>
        <source>number</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>número</translation>
    </message>
    <message>
        <source>zone</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>zona</translation>
    </message>
    <message>
        <source>state or power</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>estado o potencia</translation>
    </message>
    <message>
        <source>name</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>nombre</translation>
    </message>
    <message>
        <source>member number or state</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>número de socio o estado</translation>
    </message>
    <message>
        <source>state or country</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>estado o país</translation>
    </message>
    <message>
        <source>class</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>clase</translation>
    </message>
    <message>
        <source>section</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>sección</translation>
    </message>
    <message>
        <source>My zone:</source>
        <translation>Mi zona:</translation>
    </message>
    <message>
        <source>My zone</source>
        <translation>Mi zona</translation>
    </message>
    <message>
        <source>My state or power:</source>
        <translation>Mi estado o potencia:</translation>
    </message>
    <message>
        <source>My state or power</source>
        <translation>Mi estado o potencia</translation>
    </message>
    <message>
        <source>My name:</source>
        <translation>Mi nombre:</translation>
    </message>
    <message>
        <source>My name</source>
        <translation>Mi nombre</translation>
    </message>
    <message>
        <source>My member number or state:</source>
        <translation>Mi número de socio o estado:</translation>
    </message>
    <message>
        <source>My member number or state</source>
        <translation>Mi número de socio o estado</translation>
    </message>
    <message>
        <source>My state or country:</source>
        <translation>Mi estado o país:</translation>
    </message>
    <message>
        <source>My state or country</source>
        <translation>Mi estado o país</translation>
    </message>
    <message>
        <source>My class:</source>
        <translation>Mi clase:</translation>
    </message>
    <message>
        <source>My class</source>
        <translation>Mi clase</translation>
    </message>
    <message>
        <source>My section:</source>
        <translation>Mi sección:</translation>
    </message>
    <message>
        <source>My section</source>
        <translation>Mi sección</translation>
    </message>
</context>
<context>
    <name>ProgressFigures</name>
    <message>
        <source>%1%</source>
        <extracomment>a share in per cent, &quot;87%&quot;</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>sin medir</translation>
    </message>
    <message>
        <source>%1: %2 (%3 of %4)</source>
        <extracomment>a character&apos;s accuracy: %2 the share, %3 of the %4 times it was sent were right</extracomment>
        <translation>%1: %2 (%3 de %4)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n characters sent</source>
        <extracomment>a day&apos;s copying: %1 the day, %2 the accuracy</extracomment>
        <translation>
            <numerusform>%1: %2, %n carácter transmitido</numerusform>
            <numerusform>%1: %2, %n caracteres transmitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sprint(s), best %2 points, up to %3 WPM</source>
        <extracomment>a day&apos;s sprints: %1 the day, %2 the best attempt&apos;s points, %3 the top speed</extracomment>
        <translation>
            <numerusform>%1: %n sprint, mejor resultado %2 puntos, hasta %3 PPM</numerusform>
            <numerusform>%1: %n sprints, mejor resultado %2 puntos, hasta %3 PPM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, no key in time</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time</extracomment>
        <translation>
            <numerusform>%1: %2 de %n respuesta a tiempo, ninguna tecla a tiempo</numerusform>
            <numerusform>%1: %2 de %n respuestas a tiempo, ninguna tecla a tiempo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, median %3 ms</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time, %3 the median reaction time in milliseconds</extracomment>
        <translation>
            <numerusform>%1: %2 de %n respuesta a tiempo, mediana %3 ms</numerusform>
            <numerusform>%1: %2 de %n respuestas a tiempo, mediana %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fist score %2, %3 WPM, spaces %4 / %5 / %6 dits (ideal 1 / 3 / 7), %n check(s)</source>
        <extracomment>a day&apos;s sending: %1 the day, %2 the fist score (0 to 100), %3 the speed, %4 to %6 the spaces between elements, characters and words, in dits</extracomment>
        <translation>
            <numerusform>%1: manipulación %2, %3 PPM, espacios %4 / %5 / %6 puntos (ideal 1 / 3 / 7), %n comprobación</numerusform>
            <numerusform>%1: manipulación %2, %3 PPM, espacios %4 / %5 / %6 puntos (ideal 1 / 3 / 7), %n comprobaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first:</source>
        <translation>Acierto por carácter, de peor a mejor:</translation>
    </message>
    <message>
        <source>Most frequent confusions:</source>
        <translation>Confusiones más frecuentes:</translation>
    </message>
    <message>
        <source>Per day:</source>
        <translation>Por día:</translation>
    </message>
    <message>
        <source>Sprints per day:</source>
        <translation>Sprints por día:</translation>
    </message>
    <message>
        <source>Recognition per day:</source>
        <translation>Reconocimiento por día:</translation>
    </message>
    <message>
        <source>Sending per day:</source>
        <translation>Manipulación por día:</translation>
    </message>
    <message>
        <source>%1 copied as %2: %3 of %4</source>
        <extracomment>a confusion: %1 was sent and copied as %2, %3 times of the %4 times it was sent</extracomment>
        <translation>%1 copiado como %2: %3 de %4</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right, copy %3</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right, %3 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1: %n QSO, %2 de los campos del log correctos, copia %3</numerusform>
            <numerusform>%1: %n QSO, %2 de los campos del log correctos, copia %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right</extracomment>
        <translation>
            <numerusform>%1: %n QSO, %2 de los campos del log correctos</numerusform>
            <numerusform>%1: %n QSO, %2 de los campos del log correctos</numerusform>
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
        <translation>QSO por día:</translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>The progress record %1 cannot be opened: %2. Tonewick runs on without keeping a record.</source>
        <extracomment>%1 is the record&apos;s file, %2 why it cannot be opened</extracomment>
        <translation>No se puede abrir el registro de progreso %1: %2. Tonewick sigue funcionando sin llevar registro.</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>no se puede escribir en su carpeta</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>The progress record %1 is in use by another running Tonewick. Tonewick runs on without keeping a record.</source>
        <translation>El registro de progreso %1 lo está usando otro Tonewick en marcha. Tonewick sigue funcionando sin llevar registro.</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>es de solo lectura</translation>
    </message>
    <message>
        <source>The progress record %1 is damaged (%2). Tonewick leaves the file as it is. Tonewick runs on without keeping a record.</source>
        <extracomment>%2 is what the database&apos;s own check says of the damage, in English</extracomment>
        <translation>El registro de progreso %1 está dañado (%2). Tonewick deja el archivo tal como está. Tonewick sigue funcionando sin llevar registro.</translation>
    </message>
    <message>
        <source>it was written by a later Tonewick (record version %1)</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>lo escribió un Tonewick más reciente (versión de registro %1)</translation>
    </message>
    <message>
        <source>There is no progress record.</source>
        <translation>No hay registro de progreso.</translation>
    </message>
    <message>
        <source>Tonewick cannot store your last check in the progress record %1: %2. It is kept in memory, with any that follow, and stored as soon as the disk allows; if Tonewick ends before then, they are lost.</source>
        <extracomment>%1 is the record&apos;s file, %2 why the disk takes no more</extracomment>
        <translation>Tonewick no puede guardar tu última comprobación en el registro de progreso %1: %2. Se guarda en memoria, con las que vengan después, y se guardará en cuanto el disco lo permita; si Tonewick termina antes, se perderán.</translation>
    </message>
    <message>
        <source>Tonewick could not store your last check in the progress record %1; it is lost.</source>
        <translation>Tonewick no ha podido guardar tu última comprobación en el registro de progreso %1; se ha perdido.</translation>
    </message>
    <message numerus="yes">
        <source>%n checks could not be stored in %2 (%3) and are lost</source>
        <extracomment>said on the terminal as the program ends: %2 is the record&apos;s file, %3 why</extracomment>
        <translation>
            <numerusform>No se ha podido guardar %n comprobación en %2 (%3) y se ha perdido</numerusform>
            <numerusform>No se han podido guardar %n comprobaciones en %2 (%3) y se han perdido</numerusform>
        </translation>
    </message>
    <message>
        <source>no answer to a check</source>
        <extracomment>what the record&apos;s check of its file says when the database answers nothing</extracomment>
        <translation>ninguna respuesta a una comprobación</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Se ha cancelado la exportación.</translation>
    </message>
    <message>
        <source>The record&apos;s letter-case rule could not be set up.</source>
        <translation>No se ha podido establecer la regla de mayúsculas y minúsculas del registro.</translation>
    </message>
    <message>
        <source>It was written by a later Tonewick (record version %1).</source>
        <translation>Lo escribió un Tonewick más reciente (versión de registro %1).</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>&amp;Ejercicio:</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>All drills</source>
        <translation>Todos los ejercicios</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lecciones</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Manipulación</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Reconocimiento</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>C&amp;aracteres</translation>
    </message>
    <message>
        <source>Accuracy per character, scrolled sideways</source>
        <translation>Acierto por carácter, con desplazamiento lateral</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>Acierto por carácter, de peor a mejor</translation>
    </message>
    <message>
        <source>Da&amp;ys</source>
        <translation>Día&amp;s</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>Acierto y caracteres transmitidos por día</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>&amp;Manipulación</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>Calidad de manipulación y velocidad por día</translation>
    </message>
    <message>
        <source>Spacin&amp;g</source>
        <translation>Es&amp;pacios</translation>
    </message>
    <message>
        <source>Spaces per day, in dits</source>
        <translation>Espacios por día, en puntos</translation>
    </message>
    <message>
        <source>S&amp;print</source>
        <translation>Sp&amp;rint</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>Sprints por día</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>Rec&amp;onocimiento</translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation>Reconocimiento por día</translation>
    </message>
    <message>
        <source>Most frequent &amp;confusions:</source>
        <translation>Confusiones más &amp;frecuentes:</translation>
    </message>
    <message>
        <source>Most frequent confusions</source>
        <translation>Confusiones más frecuentes</translation>
    </message>
    <message>
        <source>Figures as te&amp;xt:</source>
        <translation>Cifras como &amp;texto:</translation>
    </message>
    <message>
        <source>Figures as text</source>
        <translation>Cifras como texto</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>what a chart says to a screen reader when the record has nothing for it</extracomment>
        <translation>nada</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>Exportando a %1...</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado a %1.</translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation>La exportación ha fallado: %1</translation>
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
        <translation>QSO por día</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>%1 copied as %2</source>
        <translation>%1 copiado como %2</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 omitido</translation>
    </message>
    <message>
        <source>extra %1</source>
        <translation>%1 de más</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source> Your copy ran far past what was sent: its last %L1 characters were not checked.</source>
        <translation> Tu copia iba mucho más allá de lo transmitido: sus últimos %L1 caracteres no se han comprobado.</translation>
    </message>
    <message>
        <source>Group %1: %2.</source>
        <translation>Grupo %1: %2.</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>Sin errores.</translation>
    </message>
    <message>
        <source>Each group shows what was sent above your copy. Under a mistake: x wrong, ^ missed, + extra; _ stands for a character missing in a row. Choose a group to hear it again.</source>
        <translation>Cada grupo muestra lo transmitido encima de tu copia. Debajo de un error: x erróneo, ^ omitido, + de más; _ indica un carácter que falta en una fila. Elige un grupo para volver a oírlo.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is what the export writes: &quot;the loaded file cq.txt&quot;, &quot;the last groups of lesson 5&quot;</extracomment>
        <translation>Exportar %1</translation>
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
        <translation>Archivo MIDI (*.mid)</translation>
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
        <translation>Lección %1 · nuevo %2 · bloqueada · %3</translation>
    </message>
    <message>
        <source>best %1 %</source>
        <translation>mejor %1 %</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>sin puntuar aún</translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · %3 · %4</source>
        <translation>Lección %1 · nuevo %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>Acierto por carácter, de peor a mejor</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Acierto (%)</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>Acierto y caracteres transmitidos por día</translation>
    </message>
    <message>
        <source>Characters sent</source>
        <translation>Caracteres transmitidos</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>Calidad de manipulación y velocidad por día</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>Calidad de manipulación</translation>
    </message>
    <message>
        <source>Speed (WPM)</source>
        <translation>Velocidad (PPM)</translation>
    </message>
    <message>
        <source>Spaces per day, in dits (ideal 1, 3 and 7)</source>
        <translation>Espacios por día, en puntos (ideal 1, 3 y 7)</translation>
    </message>
    <message>
        <source>Between elements</source>
        <translation>Entre elementos</translation>
    </message>
    <message>
        <source>Between characters</source>
        <translation>Entre caracteres</translation>
    </message>
    <message>
        <source>Between words</source>
        <translation>Entre palabras</translation>
    </message>
    <message>
        <source>Space (dits)</source>
        <translation>Espacio (puntos)</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>Sprints por día</translation>
    </message>
    <message>
        <source>Best points</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <source>Highest speed (WPM)</source>
        <translation>Velocidad más alta (PPM)</translation>
    </message>
    <message>
        <source>Top speed (WPM)</source>
        <translation>Velocidad máxima (PPM)</translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation>Reconocimiento por día</translation>
    </message>
    <message>
        <source>Answered in time (%)</source>
        <translation>Respondidos a tiempo (%)</translation>
    </message>
    <message>
        <source>In time (%)</source>
        <translation>A tiempo (%)</translation>
    </message>
    <message>
        <source>Median reaction time (ms)</source>
        <translation>Mediana del tiempo de reacción (ms)</translation>
    </message>
    <message>
        <source>Reaction (ms)</source>
        <translation>Reacción (ms)</translation>
    </message>
    <message>
        <source>%1 WPM characters · %2 WPM effective · %3 ms per tick</source>
        <translation>Caracteres a %1 PPM · %2 PPM efectivas · %3 ms por tic</translation>
    </message>
    <message>
        <source>This box holds at most %L1 characters: the rest of what was pasted or typed was left out.</source>
        <translation>Este campo admite como máximo %L1 caracteres: se ha descartado el resto de lo pegado o escrito.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right: %2 %</source>
        <extracomment>%1 of the characters sent were copied right, %2 is the share in per cent</extracomment>
        <translation>
            <numerusform>Aciertos: %1 de %n carácter transmitido, %2 %</numerusform>
            <numerusform>Aciertos: %1 de %n caracteres transmitidos, %2 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right, %2 extra: %3 %</source>
        <extracomment>%2 is how many characters were copied where none was sent; they count against the score.</extracomment>
        <translation>
            <numerusform>Aciertos: %1 de %n carácter transmitido, %2 de más: %3 %</numerusform>
            <numerusform>Aciertos: %1 de %n caracteres transmitidos, %2 de más: %3 %</numerusform>
        </translation>
    </message>
    <message>
        <source>QSOs per day</source>
        <translation>QSO por día</translation>
    </message>
    <message>
        <source>Log fields right (%)</source>
        <translation>Campos del log correctos (%)</translation>
    </message>
    <message>
        <source>Fields right (%)</source>
        <translation>Campos correctos (%)</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSO</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nada)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>You logged</source>
        <translation>Tu anotación</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcto</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>erróneo</translation>
    </message>
    <message>
        <source>%1: sent %2, you logged %3, %4.</source>
        <extracomment>A log&apos;s field checked: &quot;Name: sent BOB, you logged ROB, wrong.&quot;</extracomment>
        <translation>%1: enviado %2, anotaste %3, %4.</translation>
    </message>
    <message>
        <source>What the partner copied of you</source>
        <translation>Lo que el corresponsal te ha copiado</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Turno %1</translation>
    </message>
    <message>
        <source>%1, copied as: %2.</source>
        <translation>%1, copiado como: %2.</translation>
    </message>
    <message>
        <source>%1: you meant %2; the partner copied %3. %4 %5</source>
        <translation>%1: quisiste decir %2; el corresponsal copió %3. %4 %5</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Indicativo %1</translation>
    </message>
    <message>
        <source>The partner logged you as: %1.</source>
        <translation>El corresponsal te anotó así: %1.</translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>Tu copia</translation>
    </message>
    <message>
        <source>You wrote no copy.</source>
        <translation>No has escrito ninguna copia.</translation>
    </message>
    <message>
        <source>Your copy: %1 %2</source>
        <translation>Tu copia: %1 %2</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Corresponsal</translation>
    </message>
    <message>
        <source>First station</source>
        <translation>Primera estación</translation>
    </message>
    <message>
        <source>Second station</source>
        <translation>Segunda estación</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parque</translation>
    </message>
    <message>
        <source>You logged your report as sent: %1.</source>
        <translation>Anotaste así el RST que enviaste: %1.</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>Manipulación: %1 de 100</translation>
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
        <translation>Tipo de QSO</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>Mo&amp;do:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Work a partner</source>
        <translation>Hacer un QSO con un corresponsal</translation>
    </message>
    <message>
        <source>Copy a QSO</source>
        <translation>Copiar un QSO</translation>
    </message>
    <message>
        <source>&amp;Who calls CQ:</source>
        <translation>&amp;Quién llama CQ:</translation>
    </message>
    <message>
        <source>Who calls CQ</source>
        <translation>Quién llama CQ</translation>
    </message>
    <message>
        <source>The partner calls CQ</source>
        <translation>El corresponsal llama CQ</translation>
    </message>
    <message>
        <source>I call CQ</source>
        <translation>Yo llamo CQ</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nivel:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>1: plain words, at your speed</source>
        <translation>1: palabras completas, a tu velocidad</translation>
    </message>
    <message>
        <source>2: abbreviations, near your speed, fading</source>
        <translation>2: abreviaturas, cerca de tu velocidad, con QSB</translation>
    </message>
    <message>
        <source>3: more of both, and a second station calling</source>
        <translation>3: más de ambas, y una segunda estación llamando</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source>Your speed in words per minute</source>
        <translation>Tu velocidad en palabras por minuto</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> PPM</translation>
    </message>
    <message>
        <source>Ke&amp;yer:</source>
        <translation>&amp;Manipulador:</translation>
    </message>
    <message>
        <source>Keyer</source>
        <translation>Manipulador</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>Manipulador vertical</translation>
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
        <translation>Invertir pa&amp;letas</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Invertir paletas</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>Compro&amp;bar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>QSO status</source>
        <translation>Estado del QSO</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . / (with the focus anywhere but in a text box)</source>
        <translation>Manipulador vertical: Espacio o Ctrl izquierdo · Paletas: Ctrl izquierdo/derecho, [ ], . / (con el foco en cualquier parte menos en un cuadro de texto)</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>Teclas que manipulan</translation>
    </message>
    <message>
        <source>Your &amp;over:</source>
        <translation>T&amp;u turno:</translation>
    </message>
    <message>
        <source>Your over, keyed by the program on Enter</source>
        <translation>Tu turno, que el programa manipula al pulsar Intro</translation>
    </message>
    <message>
        <source>Se&amp;nd</source>
        <translation>Tr&amp;ansmitir</translation>
    </message>
    <message>
        <source>Send your over</source>
        <translation>Transmitir tu turno</translation>
    </message>
    <message>
        <source>&amp;Copy:</source>
        <translation>C&amp;opia:</translation>
    </message>
    <message>
        <source>Your copy of what you hear</source>
        <translation>Tu copia de lo que oyes</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <source>Number or park</source>
        <translation>Número o parque</translation>
    </message>
    <message>
        <source>&amp;Partner:</source>
        <translation>&amp;Corresponsal:</translation>
    </message>
    <message>
        <source>Partner&apos;s call</source>
        <translation>Indicativo del corresponsal</translation>
    </message>
    <message>
        <source>Partner&apos;s RST</source>
        <translation>RST del corresponsal</translation>
    </message>
    <message>
        <source>Partner&apos;s name</source>
        <translation>Nombre del corresponsal</translation>
    </message>
    <message>
        <source>Partner&apos;s QTH</source>
        <translation>QTH del corresponsal</translation>
    </message>
    <message>
        <source>Partner&apos;s number or park</source>
        <translation>Número o parque del corresponsal</translation>
    </message>
    <message>
        <source>Second stat&amp;ion:</source>
        <translation>Se&amp;gunda estación:</translation>
    </message>
    <message>
        <source>Second station&apos;s call</source>
        <translation>Indicativo de la segunda estación</translation>
    </message>
    <message>
        <source>Second station&apos;s RST</source>
        <translation>RST de la segunda estación</translation>
    </message>
    <message>
        <source>Second station&apos;s name</source>
        <translation>Nombre de la segunda estación</translation>
    </message>
    <message>
        <source>Second station&apos;s QTH</source>
        <translation>QTH de la segunda estación</translation>
    </message>
    <message>
        <source>Second station&apos;s number or park</source>
        <translation>Número o parque de la segunda estación</translation>
    </message>
    <message>
        <source>RST s&amp;ent:</source>
        <translation>R&amp;ST enviado:</translation>
    </message>
    <message>
        <source>RST you sent</source>
        <translation>RST que enviaste</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>&amp;Resultado:</translation>
    </message>
    <message>
        <source>Result of the QSO</source>
        <translation>Resultado del QSO</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the QSO data…</source>
        <translation>Leyendo los datos de QSO…</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Te toca.</translation>
    </message>
    <message>
        <source>No QSO can be made: the QSO data could not be read (%1).</source>
        <translation>No se puede hacer ningún QSO: no se han podido leer los datos de QSO (%1).</translation>
    </message>
    <message>
        <source>Some of the QSO data was left out: %1.</source>
        <translation>Se ha omitido parte de los datos de QSO: %1.</translation>
    </message>
    <message>
        <source>Choose a kind of QSO and press Start.</source>
        <translation>Elige un tipo de QSO y pulsa Iniciar.</translation>
    </message>
    <message>
        <source>&amp;First station:</source>
        <translation>Primera &amp;estación:</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Parque</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Listen: the partner calls CQ. Answer it with its call and yours, by key or under Your over.</source>
        <translation>Escucha: el corresponsal llama CQ. Contéstale con su indicativo y el tuyo, con el manipulador o en Tu turno.</translation>
    </message>
    <message>
        <source>Call CQ, by key or typed under Your over.</source>
        <translation>Llama CQ, con el manipulador o escribiéndolo en Tu turno.</translation>
    </message>
    <message>
        <source>Copy the QSO: write what you hear under Copy, and the log of both stations.</source>
        <translation>Copia el QSO: escribe lo que oyes en Copia, y el log de las dos estaciones.</translation>
    </message>
    <message>
        <source>The QSO is over. Fill in the log and your copy, then Check.</source>
        <translation>El QSO ha terminado. Rellena el log y tu copia, y luego Comprobar.</translation>
    </message>
    <message>
        <source>The partner is sending.</source>
        <translation>El corresponsal está transmitiendo.</translation>
    </message>
    <message>
        <source>Stopped. Fill in the log and your copy, then Check.</source>
        <translation>Detenido. Rellena el log y tu copia, y luego Comprobar.</translation>
    </message>
</context>
<context>
    <name>RecognitionWindow</name>
    <message>
        <source>Recognition</source>
        <translation>Reconocimiento</translation>
    </message>
    <message>
        <source>Answer &amp;window:</source>
        <translation>&amp;Ventana de respuesta:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Answer window</source>
        <translation>Ventana de respuesta</translation>
    </message>
    <message>
        <source>Seconds from the end of a character within which its key counts as in time</source>
        <translation>Segundos desde el final de un carácter en los que su tecla cuenta como a tiempo</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Starts sounding characters; type each one as you recognise it</source>
        <translation>Empieza a hacer sonar caracteres; escribe cada uno en cuanto lo reconozcas</translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation>&amp;Parar (Esc)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stops and shows the result</source>
        <translation>Se detiene y muestra el resultado</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s characters to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Guarda los caracteres de la última ronda en un archivo de sonido o MIDI, con las soluciones en un archivo de texto al lado</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Tecla:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Type the character you heard; no Enter needed</source>
        <translation>Escribe el carácter que has oído; no hace falta Intro</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>&amp;Resultado:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Per character, slowest first: the share answered in time and the median reaction time</source>
        <translation>Por carácter, del más lento al más rápido: la parte respondida a tiempo y la mediana del tiempo de reacción</translation>
    </message>
    <message>
        <source>No characters are unlocked yet.</source>
        <translation>Todavía no hay caracteres desbloqueados.</translation>
    </message>
    <message>
        <source>It was %1: type %1 to go on.</source>
        <translation>Era %1: escribe %1 para seguir.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Todavía no hay respuestas.</translation>
    </message>
    <message>
        <source>Per character, slowest first:</source>
        <translation>Por carácter, del más lento al más rápido:</translation>
    </message>
    <message numerus="yes">
        <source>%n answered</source>
        <translation>
            <numerusform>%n respondido</numerusform>
            <numerusform>%n respondidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), no key</source>
        <extracomment>%1 is the character, %2 the share of its answers in time, %3 of %4 came in time</extracomment>
        <translation>%1: %2 % a tiempo (%3 de %4), ninguna tecla</translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), median %5 ms</source>
        <extracomment>as above, and %5 the median reaction time in milliseconds</extracomment>
        <translation>%1: %2 % a tiempo (%3 de %4), mediana %5 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n in time.</source>
        <extracomment>%1 of the answers came in time</extracomment>
        <translation>
            <numerusform>%1 de %n a tiempo.</numerusform>
            <numerusform>%1 de %n a tiempo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendingWindow</name>
    <message>
        <source>Sending</source>
        <translation>Manipulación</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Manipulador:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Manipulador</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>Manipulador vertical</translation>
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
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source>Keyer speed in words per minute</source>
        <translation>Velocidad del keyer en palabras por minuto</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> PPM</translation>
    </message>
    <message>
        <source>&amp;Reverse paddles</source>
        <translation>Invertir &amp;paletas</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Invertir paletas</translation>
    </message>
    <message>
        <source>&amp;MIDI input:</source>
        <translation>&amp;Entrada MIDI:</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>MIDI input status</source>
        <translation>Estado de la entrada MIDI</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texto que manipular</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . /</source>
        <translation>Manipulador vertical: Espacio o Ctrl izquierdo · Paletas: Ctrl izquierdo/derecho, [ ], . /</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>Teclas que manipulan</translation>
    </message>
    <message>
        <source>MIDI notes that key</source>
        <translation>Notas MIDI que manipulan</translation>
    </message>
    <message>
        <source>&amp;New groups</source>
        <translation>&amp;Grupos nuevos</translation>
    </message>
    <message>
        <source>New groups</source>
        <translation>Grupos nuevos</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Decoded text</source>
        <translation>Texto descodificado</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>Calidad de manipulación</translation>
    </message>
    <message>
        <source>Fist report</source>
        <translation>Informe de manipulación</translation>
    </message>
    <message>
        <source>Characters keyed least evenly</source>
        <translation>Caracteres manipulados de forma menos regular</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Picture of what was keyed</source>
        <translation>Imagen de lo manipulado</translation>
    </message>
    <message>
        <source>MIDI key adapter: note %1 keys the tone itself; notes %2 and %3 (or %4 and %5) are the dit and dah paddles; Note On and Note Off on any channel.</source>
        <extracomment>The MIDI notes a key adapter sends, from the adapters&apos; one table.</extracomment>
        <translation>Adaptador de manipulador MIDI: la nota %1 manipula el tono directamente; las notas %2 y %3 (o %4 y %5) son las paletas de punto y de raya; Note On y Note Off en cualquier canal.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Nothing was keyed, so there is nothing to check.</source>
        <translation>No se ha manipulado nada, así que no hay nada que comprobar.</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>Manipulación: %1 de 100</translation>
    </message>
    <message>
        <source>Least even: %1</source>
        <translation>Menos regulares: %1</translation>
    </message>
    <message>
        <source>Each mark and space keyed as a bar, the ideal timing beneath; the least even are red and flagged. %1</source>
        <translation>Cada marca y cada espacio manipulados como una barra, con la temporización ideal debajo; los menos regulares van en rojo y señalados. %1</translation>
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
        <translation>Tonewick no puede guardar sus ajustes en %1: %2. Lo que cambies sigue en uso hasta que Tonewick termine, y se guardará en cuanto se pueda escribir el archivo.</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>una carpeta tiene su nombre</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>no se puede escribir el archivo</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Instrument:</source>
        <translation>&amp;Instrumento:</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Synthesizer &amp;level:</source>
        <translation>Nive&amp;l del sintetizador:</translation>
    </message>
    <message>
        <source>Built-in synthesizer level</source>
        <translation>Nivel del sintetizador integrado</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>&amp;Effective speed (Farnsworth):</source>
        <translation>Velocidad &amp;efectiva (Farnsworth):</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>Velocidad efectiva (Farnsworth)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> PPM</translation>
    </message>
    <message>
        <source>&amp;Tone pitch:</source>
        <translation>Frecuencia del &amp;tono:</translation>
    </message>
    <message>
        <source>Click-free tone pitch</source>
        <translation>Frecuencia del tono sin clics</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Rise ti&amp;me:</source>
        <translation>Tiem&amp;po de subida:</translation>
    </message>
    <message>
        <source>Click-free tone rise time</source>
        <translation>Tiempo de subida del tono sin clics</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Band conditions</source>
        <translation>Condiciones de banda</translation>
    </message>
    <message>
        <source>&amp;Noise</source>
        <translation>&amp;Ruido</translation>
    </message>
    <message>
        <source>Band noise</source>
        <translation>Ruido de banda</translation>
    </message>
    <message>
        <source>Signal to noise and the receiver filter shape the noise</source>
        <translation>La relación señal/ruido y el filtro del receptor dan forma al ruido</translation>
    </message>
    <message>
        <source>Si&amp;gnal to noise:</source>
        <translation>Relación &amp;señal/ruido:</translation>
    </message>
    <message>
        <source>Signal-to-noise ratio in 500 Hz</source>
        <translation>Relación señal/ruido en 500 Hz</translation>
    </message>
    <message>
        <source>Receiver &amp;filter:</source>
        <translation>&amp;Filtro del receptor:</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth</source>
        <translation>Ancho de banda del filtro del receptor</translation>
    </message>
    <message>
        <source>Fa&amp;ding (QSB):</source>
        <translation>&amp;Desvanecimiento (QSB):</translation>
    </message>
    <message>
        <source>Fading</source>
        <translation>Desvanecimiento</translation>
    </message>
    <message>
        <source>&amp;Static (QRN):</source>
        <translation>Estátic&amp;a (QRN):</translation>
    </message>
    <message>
        <source>Static crashes</source>
        <translation>Estática</translation>
    </message>
    <message>
        <source>Other stations (&amp;QRM):</source>
        <translation>Otras estaciones (&amp;QRM):</translation>
    </message>
    <message>
        <source>Other stations</source>
        <translation>Otras estaciones</translation>
    </message>
    <message>
        <source>P&amp;review</source>
        <translation>Esc&amp;uchar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Plays PARIS with the chosen sound at the current speed</source>
        <translation>Toca PARIS con el sonido elegido a la velocidad actual</translation>
    </message>
    <message>
        <source>Lang&amp;uage:</source>
        <translation>Idi&amp;oma:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of the windows, from the next start of Tonewick</source>
        <translation>El idioma de las ventanas, a partir del próximo inicio de Tonewick</translation>
    </message>
    <message>
        <source>Takes effect when Tonewick starts again.</source>
        <translation>Se aplica cuando Tonewick se vuelva a iniciar.</translation>
    </message>
    <message>
        <source>Bre&amp;ak-in:</source>
        <translation>&amp;Break-in:</translation>
    </message>
    <message>
        <source>Break-in</source>
        <translation>Break-in</translation>
    </message>
    <message>
        <source>What the band and the stations do while you key</source>
        <translation>Lo que hacen la banda y las estaciones mientras manipulas</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Spea&amp;king voice:</source>
        <translation>Vo&amp;z:</translation>
    </message>
    <message>
        <source>Speaking voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Speec&amp;h rate:</source>
        <translation>Velocidad del &amp;habla:</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Velocidad del habla</translation>
    </message>
    <message>
        <source> words per minute</source>
        <translation> palabras por minuto</translation>
    </message>
    <message>
        <source>Speech v&amp;olume:</source>
        <translation>Volu&amp;men de la voz:</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Volumen de la voz</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Spell calls &amp;with:</source>
        <translation>Deletrear indicativos &amp;con:</translation>
    </message>
    <message>
        <source>Spell calls and characters with</source>
        <translation>Deletrear indicativos y caracteres con</translation>
    </message>
    <message>
        <source>Say a&amp;bbreviations as their meaning (TNX: thanks)</source>
        <translation>Decir las abreviaturas por su si&amp;gnificado (TNX: thanks)</translation>
    </message>
    <message>
        <source>Sa&amp;y the answer in drills:</source>
        <translation>Decir la respuesta en los e&amp;jercicios:</translation>
    </message>
    <message>
        <source>Say the answer in drills</source>
        <translation>Decir la respuesta en los ejercicios</translation>
    </message>
    <message>
        <source>In the Lessons, Sprint and Recognition windows</source>
        <translation>En las ventanas Lecciones, Sprint y Reconocimiento</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont; the package fluid-soundfont-gm provides one (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas. fluid-soundfont-gm is the name of a Debian package.</extracomment>
        <translation>El sintetizador integrado no ha encontrado ningún soundfont General MIDI; el paquete fluid-soundfont-gm trae uno (buscado: %1). Tonewick sigue sin sonido.</translation>
    </message>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas</extracomment>
        <translation>El sintetizador integrado no ha encontrado ningún soundfont General MIDI (buscado: %1). Tonewick sigue sin sonido.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1. Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file</extracomment>
        <translation>El sintetizador integrado no ha podido cargar el soundfont %1. Tonewick sigue sin sonido.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1 (%2). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file; %2: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>El sintetizador integrado no ha podido cargar el soundfont %1 (%2). Tonewick sigue sin sonido.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started. Tonewick goes on without sound.</source>
        <translation>No se ha podido iniciar el sintetizador integrado. Tonewick sigue sin sonido.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started (%1). Tonewick goes on without sound.</source>
        <extracomment>%1: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>No se ha podido iniciar el sintetizador integrado (%1). Tonewick sigue sin sonido.</translation>
    </message>
    <message>
        <source>The built-in synthesizer has nothing to sound through: no sound server answered and no sound card could be opened (tried %1). Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;. Tonewick goes on without sound.</source>
        <extracomment>%1: the audio drivers tried (pulseaudio, alsa, ...), separated by commas. &quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>El sintetizador integrado no tiene por dónde sonar: no ha respondido ningún servidor de sonido y no se ha podido abrir ninguna tarjeta de sonido (probado: %1). Inicia el servidor de sonido (PulseAudio o PipeWire) o elige un puerto MIDI en «Configuración» &gt; «Dispositivo MIDI». Tonewick sigue sin sonido.</translation>
    </message>
    <message>
        <source>The built-in synthesizer is not open.</source>
        <translation>El sintetizador integrado no está abierto.</translation>
    </message>
    <message>
        <source>The built-in synthesizer does not take this MIDI message.</source>
        <translation>El sintetizador integrado no acepta este mensaje MIDI.</translation>
    </message>
    <message>
        <source>The built-in synthesizer refused a MIDI message.</source>
        <translation>El sintetizador integrado ha rechazado un mensaje MIDI.</translation>
    </message>
    <message>
        <source>The built-in synthesizer&apos;s sound output has stopped taking notes.</source>
        <translation>La salida de sonido del sintetizador integrado ha dejado de aceptar notas.</translation>
    </message>
    <message>
        <source>The sound server has gone away, so the built-in synthesizer is silent. It sounds again as soon as a sound server runs. Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;.</source>
        <extracomment>&quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>El servidor de sonido ha desaparecido, así que el sintetizador integrado está en silencio. Volverá a sonar en cuanto haya un servidor de sonido en marcha. Inicia el servidor de sonido (PulseAudio o PipeWire) o elige un puerto MIDI en «Configuración» &gt; «Dispositivo MIDI».</translation>
    </message>
</context>
<context>
    <name>SpokenSetDialog</name>
    <message>
        <source>Export spoken set</source>
        <translation>Exportar serie hablada</translation>
    </message>
    <message>
        <source>Each item is sent in Morse, then said, then sent again: a set to copy by ear, anywhere.</source>
        <translation>Cada ítem se transmite en Morse, luego se dice y luego se vuelve a transmitir: una serie para copiar de oído en cualquier parte.</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Origen:</translation>
    </message>
    <message>
        <source>Source of the items</source>
        <translation>Origen de los ítems</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>Text or list file</source>
        <translation>Archivo de texto o de lista</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Buscar el archivo</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>Lecc&amp;ión:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>How ma&amp;ny:</source>
        <translation>&amp;Cuántos:</translation>
    </message>
    <message>
        <source>How many words or callsigns</source>
        <translation>Cuántas palabras o indicativos</translation>
    </message>
    <message>
        <source>Character spee&amp;d:</source>
        <translation>Velocidad &amp;de caracteres:</translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation>Velocidad de caracteres</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> PPM</translation>
    </message>
    <message>
        <source>Effecti&amp;ve speed:</source>
        <translation>&amp;Velocidad efectiva:</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>Velocidad efectiva (Farnsworth)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pa&amp;use around the voice:</source>
        <translation>&amp;Pausa alrededor de la voz:</translation>
    </message>
    <message>
        <source>Pause around the voice</source>
        <translation>Pausa alrededor de la voz</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Gap between items:</source>
        <translation>&amp;Separación entre ítems:</translation>
    </message>
    <message>
        <source>Gap between items</source>
        <translation>Separación entre ítems</translation>
    </message>
    <message>
        <source>&amp;Morse sounds:</source>
        <translation>El &amp;Morse suena:</translation>
    </message>
    <message>
        <source>Times the Morse sounds</source>
        <translation>Veces que suena el Morse</translation>
    </message>
    <message>
        <source>The first before the voice, the others after it</source>
        <translation>La primera antes de la voz, las demás después</translation>
    </message>
    <message>
        <source> times</source>
        <translation> veces</translation>
    </message>
    <message>
        <source>Voice sa&amp;ys it:</source>
        <translation>&amp;La voz lo dice:</translation>
    </message>
    <message>
        <source>Times the voice says it</source>
        <translation>Veces que lo dice la voz</translation>
    </message>
    <message>
        <source>Fi&amp;xed pitch:</source>
        <translation>Tono &amp;fijo:</translation>
    </message>
    <message>
        <source>Fixed pitch</source>
        <translation>Tono fijo</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>&amp;Random pitch per item (500 to 900 Hz)</source>
        <translation>Tono aleato&amp;rio por ítem (de 500 a 900 Hz)</translation>
    </message>
    <message>
        <source>Cour&amp;tesy tone between items</source>
        <translation>&amp;Tono de cortesía entre ítems</translation>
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
        <translation>&amp;Qué se transmite:</translation>
    </message>
    <message>
        <source>What is sent</source>
        <translation>Qué se transmite</translation>
    </message>
    <message>
        <source>Generated callsigns, callsigns from a list file, common English words, or abbreviations and Q codes</source>
        <translation>Indicativos generados, indicativos de un archivo de lista, palabras inglesas comunes, o abreviaturas y códigos Q</translation>
    </message>
    <message>
        <source>List &amp;file...</source>
        <translation>&amp;Archivo de lista...</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>Archivo de lista</translation>
    </message>
    <message>
        <source>Chooses the file of callsigns, one a line</source>
        <translation>Elige el archivo de indicativos, uno por línea</translation>
    </message>
    <message>
        <source>Start s&amp;peed:</source>
        <translation>&amp;Velocidad inicial:</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> PPM</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>Velocidad inicial</translation>
    </message>
    <message>
        <source>Words per minute of the first item</source>
        <translation>Palabras por minuto del primer ítem</translation>
    </message>
    <message>
        <source>Fi&amp;xed speed</source>
        <translation>Velocidad &amp;fija</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Velocidad fija</translation>
    </message>
    <message>
        <source>Keeps the start speed for every item; such practice is kept apart from the best attempts</source>
        <translation>Mantiene la velocidad inicial en todos los ítems; esta práctica se guarda aparte de los mejores intentos</translation>
    </message>
    <message>
        <source>Different p&amp;itch per item</source>
        <translation>&amp;Tono distinto por ítem</translation>
    </message>
    <message>
        <source>Different pitch per item</source>
        <translation>Tono distinto por ítem</translation>
    </message>
    <message>
        <source>Sends each item up to seven semitones above or below the chosen pitch, as on a crowded band</source>
        <translation>Transmite cada ítem hasta siete semitonos por encima o por debajo del tono elegido, como en una banda llena</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Starts an attempt of 50 items</source>
        <translation>Inicia un intento de 50 ítems</translation>
    </message>
    <message>
        <source>&amp;Replay (F6)</source>
        <translation>&amp;Repetir (F6)</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Sends the current item again; it then scores half</source>
        <translation>Vuelve a transmitir el ítem actual; entonces puntúa la mitad</translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation>&amp;Parar (Esc)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Ends the attempt</source>
        <translation>Termina el intento</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Writes the last attempt&apos;s items to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Guarda los ítems del último intento en un archivo de sonido o MIDI, con las soluciones en un archivo de texto al lado</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>Re&amp;spuesta:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Type what you heard and press Enter</source>
        <translation>Escribe lo que has oído y pulsa Intro</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>Res&amp;ultado:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Every item: what was sent, what was typed with the differences marked, its speed and points; the total and the best attempts</source>
        <translation>Cada ítem: lo transmitido, lo escrito con las diferencias marcadas, su velocidad y sus puntos; el total y los mejores intentos</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>Indicativos generados</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>Indicativos de un archivo de lista</translation>
    </message>
    <message>
        <source>Common English words</source>
        <translation>Palabras inglesas comunes</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>Abreviaturas y códigos Q</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Lista de indicativos</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>Listas de indicativos (*.txt *.scp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Item %1 of %2 · %3 WPM · %4 points</source>
        <extracomment>%1 is the item&apos;s number, %2 how many there are, %3 its speed, %4 the points so far</extracomment>
        <translation>Ítem %1 de %2 · %3 PPM · %4 puntos</translation>
    </message>
    <message>
        <source>Sent</source>
        <extracomment>the headers of the table of answers: the item sent, what was typed, its speed, its points</extracomment>
        <translation>Transmitido</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best attempts&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Mejores intentos&lt;/b&gt; (%1)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;ninguno todavía&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 · %2 points · up to %3 WPM</source>
        <extracomment>a best sprint: %1 when it was, %2 its points, %3 its top speed</extracomment>
        <translation>%1 · %2 puntos · hasta %3 PPM</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Total: %1 puntos&lt;/b&gt;, velocidad más alta %2 PPM&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM (practice: not among the best)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Total: %1 puntos&lt;/b&gt;, velocidad más alta %2 PPM (práctica: no entra entre los mejores)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>%1 (replayed)</source>
        <extracomment>an item&apos;s points when it was heard again, which halves them</extracomment>
        <translation>%1 (repetido)</translation>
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
        <translation>Software libre para radioaficionados</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>The text file to play, as Load File chose it</source>
        <translation>El archivo de texto que se reproduce, tal como lo eligió Cargar archivo</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Leer archivo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Read Blaster</source>
        <translation>Leer Blaster</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>RÁPIDO</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>LENTO</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VELOCIDAD</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Tick length in milliseconds: left is faster, right slower</source>
        <translation>Duración del tic en milisegundos: a la izquierda, más rápido; a la derecha, más lento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Sound_Device</source>
        <translation>&amp;Dispositivo de sonido</translation>
    </message>
    <message>
        <source>&amp;Trainning</source>
        <translation>&amp;Entrenamiento</translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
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
        <translation>&amp;Teclado</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lecciones</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progreso</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>&amp;Manipulación</translation>
    </message>
    <message>
        <source>Spr&amp;int</source>
        <translation>Spr&amp;int</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>&amp;Reconocimiento</translation>
    </message>
    <message>
        <source>MIDI-Device</source>
        <translation>Dispositivo MIDI</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Ajustes...</translation>
    </message>
    <message>
        <source>&amp;About Tonewick 2</source>
        <translation>&amp;Acerca de Tonewick 2</translation>
    </message>
    <message>
        <source>Ac&amp;knowledges</source>
        <translation>A&amp;gradecimientos</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <source>the loaded file %1</source>
        <translation>el archivo cargado %1</translation>
    </message>
    <message>
        <source>the Morse heard last</source>
        <translation>el último Morse oído</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Acknowledges</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>There is nothing to export yet: open a text file or play a drill first</source>
        <translation>Todavía no hay nada que exportar: abre primero un archivo de texto o haz un ejercicio</translation>
    </message>
    <message>
        <source>Export s&amp;poken set...</source>
        <translation>Exportar serie &amp;hablada...</translation>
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
        <translation>Cargar archivo</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Enter opens the folder chosen</source>
        <translation>Intro abre la carpeta elegida</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Enter loads the file chosen</source>
        <translation>Intro carga el archivo elegido</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Enter loads the file named</source>
        <translation>Intro carga el archivo indicado</translation>
    </message>
    <message>
        <source>Text Files|*.txt|All files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its masks, parted by &quot;|&quot;: translate the descriptions, keep the masks and every &quot;|&quot;</extracomment>
        <translation>Archivos de texto|*.txt|Todos los archivos (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>TECLADO</translation>
    </message>
    <message>
        <source>Type to hear</source>
        <translation>Escribe para oír</translation>
    </message>
    <message>
        <source>Every letter, digit and mark typed here sounds its code</source>
        <translation>Cada letra, cifra y signo que escribas aquí suena en su código</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Simbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Number of</source>
        <extracomment>The first line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation>Número de</translation>
    </message>
    <message>
        <source>Characters</source>
        <extracomment>The second line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation>caracteres</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>Número de caracteres</translation>
    </message>
    <message>
        <source>Generate a New Sequence</source>
        <translation>Generar una secuencia nueva</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Write here the sequence you heard: </source>
        <translation>Escribe aquí la secuencia que has oído </translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>Tu copia</translation>
    </message>
    <message>
        <source>Write the sequence you heard, then press Verify</source>
        <translation>Escribe la secuencia que has oído y pulsa Comprobar</translation>
    </message>
    <message>
        <source>and press Verify. </source>
        <extracomment>The second line of the instruction over the answer box, after &quot;Write here the sequence you heard&quot;</extracomment>
        <translation>y pulsa Comprobar. </translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>If you already can&apos;t</source>
        <extracomment>Lines of one sentence beside the Show button, each a label of its own: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>Si aún no consigues</translation>
    </message>
    <message>
        <source>discover the sequence</source>
        <extracomment>The second line of the sentence beside the Show button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>descubrir la secuencia,</translation>
    </message>
    <message>
        <source>press this button : </source>
        <extracomment>The last line of the sentence beside the Show button, before the button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>pulsa este botón: </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>The sequence</source>
        <translation>La secuencia</translation>
    </message>
    <message>
        <source>Weak characters more often</source>
        <translation>Más a menudo los caracteres débiles</translation>
    </message>
    <message>
        <source>Draws each character in proportion to how often it was missed or confused in its recent checks</source>
        <translation>Elige cada carácter en proporción a las veces que se omitió o confundió en sus comprobaciones recientes</translation>
    </message>
    <message>
        <source>Your copy checked</source>
        <translation>Tu copia comprobada</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the verdict when the copy is the sequence</extracomment>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
</context>
<context>
    <name>tonewick::app::ExportRunner</name>
    <message>
        <source>Exporting %1</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>Exportando %1</translation>
    </message>
    <message>
        <source>Exporting %1 to %2</source>
        <extracomment>%1 is what is exported (&quot;the loaded file cq.txt&quot;), %2 the file written</extracomment>
        <translation>Exportando %1 a %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportación</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::FileLoadProgress</name>
    <message>
        <source>Loading %1</source>
        <translation>Cargando %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::KeyedTimelineView</name>
    <message>
        <source>Picture of what was keyed</source>
        <translation>Imagen de lo manipulado</translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>Manipulado</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Ideal</translation>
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
        <translation>En uso: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Looking for sound outputs…</source>
        <translation>Buscando salidas de sonido…</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <translation>%1 (en uso)</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SettingsDialog</name>
    <message>
        <source>A MIDI port plays now: Tone pitch, Rise time and the band conditions sound through the built-in synthesizer only (Config &gt; MIDI-Device).</source>
        <translation>Ahora suena un puerto MIDI: Frecuencia del tono, Tiempo de subida y las condiciones de banda solo suenan a través del sintetizador integrado (Configuración &gt; Dispositivo MIDI).</translation>
    </message>
    <message>
        <source>The click-free tone sounds at Tone pitch; Pitch is the other instruments&apos; MIDI note.</source>
        <translation>El tono sin clics suena en Frecuencia del tono; Nota es la nota MIDI de los demás instrumentos.</translation>
    </message>
    <message>
        <source>Tone pitch and Rise time shape the click-free tone, the first instrument.</source>
        <translation>Frecuencia del tono y Tiempo de subida dan forma al tono sin clics, el primer instrumento.</translation>
    </message>
    <message>
        <source>The ratio and the filter below shape it.</source>
        <translation>La relación y el filtro de abajo le dan forma.</translation>
    </message>
    <message>
        <source>The ratio and the filter need noise.</source>
        <translation>La relación y el filtro necesitan ruido.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Slow (about 0.1 Hz)</source>
        <translation>Lento (aprox. 0,1 Hz)</translation>
    </message>
    <message>
        <source>Fast (about 1 Hz)</source>
        <translation>Rápido (aprox. 1 Hz)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Sine, click-free</source>
        <translation>Senoidal, sin clics</translation>
    </message>
    <message>
        <source>Sine, click-free (built-in synthesizer only)</source>
        <translation>Senoidal, sin clics (solo sintetizador integrado)</translation>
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
        <translation>Caracteres a %1 PPM. Una velocidad efectiva más lenta añade silencio entre caracteres y palabras.</translation>
    </message>
    <message>
        <source>As on the desktop (%1)</source>
        <extracomment>the first choice of language: the desktop&apos;s, whose own name is %1</extracomment>
        <translation>Como en el escritorio (%1)</translation>
    </message>
    <message>
        <source>Mute the receiver</source>
        <translation>Silenciar el receptor</translation>
    </message>
    <message>
        <source>Receiver 20 dB down</source>
        <translation>Receptor 20 dB más bajo</translation>
    </message>
    <message>
        <source>ITU spelling words (Kilo, One, Alpha)</source>
        <translation>Alfabeto fonético UIT (Kilo, One, Alpha)</translation>
    </message>
    <message>
        <source>Letters (K, 1, A)</source>
        <translation>Letras (K, 1, A)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>After a miss only</source>
        <translation>Solo tras un fallo</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Looking for the installed voices…</source>
        <translation>Buscando las voces instaladas…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>a voice&apos;s name and its language: &quot;English (Great Britain) · en-gb&quot;</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (no instalada)</translation>
    </message>
    <message>
        <source>Speech cannot start: %1. The package espeak-ng-data holds the voices.</source>
        <translation>La voz no puede arrancar: %1. El paquete espeak-ng-data contiene las voces.</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>no hay ninguna voz instalada</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed any more: choose another.</source>
        <translation>La voz «%1» ya no está instalada: elige otra.</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <extracomment>the voice in use, by its identifier (&quot;en&quot;), while the installed voices are looked for</extracomment>
        <translation>%1 (en uso)</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SpokenSetDialog</name>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Said by the voice &quot;%1&quot; at %2 words per minute (Config, Settings, Speech).</source>
        <translation>Lo dice la voz «%1» a %2 palabras por minuto (Configuración, Ajustes, Voz).</translation>
    </message>
    <message>
        <source> time</source>
        <translation> vez</translation>
    </message>
    <message>
        <source> times</source>
        <translation> veces</translation>
    </message>
    <message>
        <source>Words of a text file</source>
        <translation>Palabras de un archivo de texto</translation>
    </message>
    <message>
        <source>Characters of a lesson</source>
        <translation>Caracteres de una lección</translation>
    </message>
    <message>
        <source>Common words of a lesson</source>
        <translation>Palabras comunes de una lección</translation>
    </message>
    <message>
        <source>Callsigns, generated</source>
        <translation>Indicativos generados</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>Indicativos de un archivo de lista</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>Abreviaturas y códigos Q</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Lista de indicativos</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Archivo de texto</translation>
    </message>
    <message>
        <source>Text files (*.txt *.scp);;All files (*)</source>
        <translation>Archivos de texto (*.txt *.scp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose the file first (Browse...).</source>
        <translation>Elige primero el archivo (Examinar...).</translation>
    </message>
</context>
<context>
    <name>tonewick::playback::TonePlayer</name>
    <message>
        <source>The sound output &quot;%1&quot; is not there any more; Tonewick uses &quot;%2&quot; instead</source>
        <translation>La salida de sonido «%1» ya no está; Tonewick usa «%2» en su lugar</translation>
    </message>
</context>
<context>
    <name>tonewick::speech::SpokenAnswers</name>
    <message>
        <source>The answer cannot be heard: %1</source>
        <translation>No se puede oír la respuesta: %1</translation>
    </message>
</context>
</TS>
