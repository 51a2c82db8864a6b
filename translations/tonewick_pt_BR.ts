<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;A Morse code trainer for amateur-radio operators.&lt;/p&gt;&lt;p&gt;Sound output in use: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Versão %2&lt;/p&gt;&lt;p&gt;Um treinador de código Morse para radioamadores.&lt;/p&gt;&lt;p&gt;Saída de som em uso: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is built on these free libraries:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2: the windows. GNU Lesser General Public License v3.0 (LGPL-3.0).&lt;/li&gt;&lt;li&gt;RtMidi %3: the MIDI ports. The RtMidi licence (MIT-style).&lt;/li&gt;&lt;li&gt;FluidSynth %4: the built-in synthesizer. GNU Lesser General Public License v2.1 (LGPL-2.1).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;%1 é feito sobre estas bibliotecas livres:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2: as janelas. GNU Lesser General Public License v3.0 (LGPL-3.0).&lt;/li&gt;&lt;li&gt;RtMidi %3: as portas MIDI. A licença do RtMidi (estilo MIT).&lt;/li&gt;&lt;li&gt;FluidSynth %4: o sintetizador embutido. GNU Lesser General Public License v2.1 (LGPL-2.1).&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>0 (off) or a number from %1 to %2</source>
        <extracomment>what --effective takes, after &quot;--effective must be&quot;</extracomment>
        <translation>0 (desligado) ou um número de %1 a %2</translation>
    </message>
    <message>
        <source>Write FILE as Morse code to OUT and exit. The type follows OUT&apos;s extension: .wav, .flac, .ogg, .mp3, .opus (audio) or .mid (MIDI).</source>
        <translation>Grava ARQUIVO em código Morse em SAÍDA e sai. O tipo segue a extensão de SAÍDA: .wav, .flac, .ogg, .mp3, .opus (áudio) ou .mid (MIDI).</translation>
    </message>
    <message>
        <source>OUT</source>
        <extracomment>the name the help gives the file --export writes</extracomment>
        <translation>SAÍDA</translation>
    </message>
    <message>
        <source>Tick length in ms, %1 to %2 (a dit is two ticks).</source>
        <translation>Duração do tique em ms, de %1 a %2 (um ponto dura dois tiques).</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>the value of --tick, in milliseconds</extracomment>
        <translation>MS</translation>
    </message>
    <message>
        <source>Character speed in words per minute, %1 to %2 (instead of --tick).</source>
        <translation>Velocidade dos caracteres em palavras por minuto, de %1 a %2 (em vez de --tick).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>the value of --wpm, a number</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Effective speed in words per minute with longer gaps, %1 to %2; 0 is off.</source>
        <translation>Velocidade efetiva em palavras por minuto com pausas mais longas, de %1 a %2; 0 é desligado.</translation>
    </message>
    <message>
        <source>WPM</source>
        <extracomment>the value of --effective, in words per minute</extracomment>
        <translation>PPM</translation>
    </message>
    <message>
        <source>MIDI note of the tone, %1 to %2 (60 is middle C).</source>
        <translation>Nota MIDI do tom, de %1 a %2 (60 é o dó central).</translation>
    </message>
    <message>
        <source>NOTE</source>
        <extracomment>the value of --pitch, a MIDI note number</extracomment>
        <translation>NOTA</translation>
    </message>
    <message>
        <source>General MIDI program, %1 to %2 (81 is Lead 1, square).</source>
        <extracomment>&quot;Lead 1, square&quot; is the instrument&apos;s General MIDI name, which synthesizers show in English</extracomment>
        <translation>Programa General MIDI, de %1 a %2 (81 é Lead 1, square).</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <extracomment>the value of --instrument, a General MIDI program number</extracomment>
        <translation>PROGRAMA</translation>
    </message>
    <message>
        <source>List the sound outputs and exit.</source>
        <translation>Lista as saídas de som e sai.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>the name the help gives the file to open; &quot;FILE&quot; in the texts above is the same</extracomment>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>A text file.</source>
        <translation>Um arquivo de texto.</translation>
    </message>
    <message>
        <source>--%1 must be %2</source>
        <extracomment>%1 is the option&apos;s name, %2 what it takes (&quot;a number from 12 to 120&quot;)</extracomment>
        <translation>--%1 deve ser %2</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 deve ser um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>--export needs the text FILE to read</source>
        <translation>--export precisa do ARQUIVO de texto a ler</translation>
    </message>
    <message>
        <source>only one FILE can be exported at a time</source>
        <translation>só um ARQUIVO pode ser exportado por vez</translation>
    </message>
    <message>
        <source>--tick and --wpm cannot be given together</source>
        <translation>--tick e --wpm não podem ser usados juntos</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>um número de %1 a %2</translation>
    </message>
    <message>
        <source>--%1 only goes with --export</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 só funciona junto com --export</translation>
    </message>
    <message>
        <source>only one FILE can be opened</source>
        <translation>só um ARQUIVO pode ser aberto</translation>
    </message>
    <message>
        <source>--%1 must be %2 or %3</source>
        <extracomment>%1 is the option&apos;s name, %2 and %3 the words it takes, typed as they stand</extracomment>
        <translation>--%1 deve ser %2 ou %3</translation>
    </message>
    <message>
        <source>--%1 must be one of %2</source>
        <extracomment>%1 is the option&apos;s name, %2 the bandwidths it takes (&quot;250, 500, 2400&quot;)</extracomment>
        <translation>--%1 deve ser um destes valores: %2</translation>
    </message>
    <message>
        <source>The click-free sine tone at HZ, %1 to %2 (instead of the instrument).</source>
        <extracomment>HZ is the name the help gives the option&apos;s value</extracomment>
        <translation>O tom senoidal sem cliques em HZ, de %1 a %2 (em vez do instrumento).</translation>
    </message>
    <message>
        <source>HZ</source>
        <extracomment>the value of --tone and --filter, in hertz</extracomment>
        <translation>HZ</translation>
    </message>
    <message>
        <source>Rise and fall time of the click-free tone in ms, %1 to %2.</source>
        <translation>Tempo de subida e descida do tom sem cliques em ms, de %1 a %2.</translation>
    </message>
    <message>
        <source>Band noise at this signal-to-noise ratio in dB (noise counted in 500 Hz), %1 to %2.</source>
        <translation>Ruído da banda com esta relação sinal/ruído em dB (ruído medido em 500 Hz), de %1 a %2.</translation>
    </message>
    <message>
        <source>DB</source>
        <extracomment>the value of --snr, in decibels</extracomment>
        <translation>DB</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth in Hz: %1.</source>
        <translation>Largura de banda do filtro do receptor em Hz: %1.</translation>
    </message>
    <message>
        <source>Fading: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Desvanecimento (QSB): %1 ou %2.</translation>
    </message>
    <message>
        <source>RATE</source>
        <extracomment>the value of --qsb, how fast the signal fades</extracomment>
        <translation>RITMO</translation>
    </message>
    <message>
        <source>Static crashes: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Estática (QRN): %1 ou %2.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>the value of --qrn and --qrm, how much of it there is</extracomment>
        <translation>NÍVEL</translation>
    </message>
    <message>
        <source>Other stations: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>Outras estações (QRM): %1 ou %2.</translation>
    </message>
    <message>
        <source>Seed of the band&apos;s random draws: the same seed gives the same sound.</source>
        <translation>Semente dos sorteios da banda: a mesma semente dá o mesmo som.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is the file named on the command line, %2 why it cannot be read</extracomment>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Exporting %1: %2%</source>
        <extracomment>a line that counts up while the command line exports: %1 is the file written, %2 how much of it is done, in per cent</extracomment>
        <translation>Exportando %1: %2%</translation>
    </message>
    <message>
        <source>Tonewick, a Morse code trainer. Starts with FILE loaded; with --export, writes the Morse code of FILE (or a spoken set, with --spoken or --spoken-set) to OUT and exits, without a window.</source>
        <extracomment>FILE and OUT are the names the help gives the arguments</extracomment>
        <translation>Tonewick, um treinador de código Morse. Inicia com ARQUIVO carregado; com --export, grava o código Morse de ARQUIVO (ou um conjunto falado, com --spoken ou --spoken-set) em SAÍDA e sai, sem janela.</translation>
    </message>
    <message>
        <source>--%1 must be a number of seconds from %2 to %3</source>
        <extracomment>%1: the option; %2 and %3: the range in seconds</extracomment>
        <translation>--%1 deve ser um número de segundos de %2 a %3</translation>
    </message>
    <message>
        <source>--speed must be CHARACTERS or CHARACTERS/EFFECTIVE in WPM, characters from %1 to %2, effective from %3 up to the characters&apos; speed (&quot;25/10&quot;)</source>
        <extracomment>CHARACTERS and EFFECTIVE name the two speeds as the help does; %1 to %2: the range of the character speed; %3: the lowest effective speed</extracomment>
        <translation>--speed deve ser CARACTERES ou CARACTERES/EFETIVA em PPM, a velocidade dos caracteres de %1 a %2, a efetiva de %3 até a dos caracteres (&quot;25/10&quot;)</translation>
    </message>
    <message>
        <source>a spoken set takes either --spoken TEXTFILE or --spoken-set lesson|words|calls|abbreviations</source>
        <extracomment>TEXTFILE and lesson|words|calls|abbreviations as the help gives them</extracomment>
        <translation>um conjunto falado usa --spoken ARQUIVOTEXTO ou --spoken-set lesson|words|calls|abbreviations</translation>
    </message>
    <message>
        <source>--spoken-set must be lesson, words, calls or abbreviations</source>
        <extracomment>lesson, words, calls and abbreviations are the values, as typed</extracomment>
        <translation>--spoken-set deve ser lesson, words, calls ou abbreviations</translation>
    </message>
    <message>
        <source>--spoken-set %1 needs --lesson N (1 to %2)</source>
        <extracomment>%1: the value given to --spoken-set (lesson or words); %2: the last lesson</extracomment>
        <translation>--spoken-set %1 precisa de --lesson N (de 1 a %2)</translation>
    </message>
    <message>
        <source>--lesson goes with --spoken-set lesson or words</source>
        <translation>--lesson só funciona junto com --spoken-set lesson ou words</translation>
    </message>
    <message>
        <source>--list goes with --spoken-set calls</source>
        <translation>--list só funciona junto com --spoken-set calls</translation>
    </message>
    <message>
        <source>--count goes with --spoken-set words or calls</source>
        <translation>--count só funciona junto com --spoken-set words ou calls</translation>
    </message>
    <message>
        <source>--speed and --%1 cannot be given together</source>
        <translation>--speed e --%1 não podem ser usados juntos</translation>
    </message>
    <message>
        <source>--random-pitch and --tone cannot be given together</source>
        <translation>--random-pitch e --tone não podem ser usados juntos</translation>
    </message>
    <message>
        <source>--spelling must be itu or letters</source>
        <extracomment>itu and letters are the values, as typed</extracomment>
        <translation>--spelling deve ser itu ou letters</translation>
    </message>
    <message>
        <source>--%1 does not go with a spoken set, whose Morse is a sine: --tone HZ sets its pitch</source>
        <extracomment>HZ names the argument of --tone as the help does</extracomment>
        <translation>--%1 não funciona com um conjunto falado, cujo Morse é uma senoide: --tone HZ define sua frequência</translation>
    </message>
    <message>
        <source>a spoken set takes no FILE: --spoken names its text file</source>
        <extracomment>FILE names the argument as the help does</extracomment>
        <translation>um conjunto falado não usa ARQUIVO: --spoken indica seu arquivo de texto</translation>
    </message>
    <message>
        <source>With --export: a spoken set of TEXTFILE&apos;s words, each sent in Morse, then said, then sent again.</source>
        <translation>Com --export: um conjunto falado das palavras de ARQUIVOTEXTO, cada uma transmitida em Morse, depois falada, depois transmitida de novo.</translation>
    </message>
    <message>
        <source>TEXTFILE</source>
        <extracomment>the name the help gives the argument of --spoken</extracomment>
        <translation>ARQUIVOTEXTO</translation>
    </message>
    <message>
        <source>With --export: a spoken set of a lesson&apos;s characters (lesson), common words of a lesson (words), callsigns (calls) or the abbreviations and Q codes with their meanings (abbreviations).</source>
        <extracomment>lesson, words, calls and abbreviations are the values --spoken-set takes, as typed</extracomment>
        <translation>Com --export: um conjunto falado dos caracteres de uma lição (lesson), palavras comuns de uma lição (words), indicativos (calls) ou as abreviaturas e códigos Q com seus significados (abbreviations).</translation>
    </message>
    <message>
        <source>KIND</source>
        <extracomment>the name the help gives the argument of --spoken-set</extracomment>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>The lesson of --spoken-set lesson or words, 1 to %1.</source>
        <extracomment>lesson and words are values of --spoken-set, as typed; %1: the last lesson</extracomment>
        <translation>A lição de --spoken-set lesson ou words, de 1 a %1.</translation>
    </message>
    <message>
        <source>The callsigns of --spoken-set calls from a list file, one a line (generated ones without it).</source>
        <translation>Os indicativos de --spoken-set calls de um arquivo de lista, um por linha (sem ele, gerados).</translation>
    </message>
    <message>
        <source>How many words or callsigns, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the count when none is given</extracomment>
        <translation>Quantas palavras ou indicativos, de %1 a %2 (%3 no início).</translation>
    </message>
    <message>
        <source>A spoken set&apos;s speed in WPM: characters, or characters/effective (&quot;25/10&quot;), exactly.</source>
        <translation>A velocidade de um conjunto falado em PPM: a dos caracteres, ou caracteres/efetiva (&quot;25/10&quot;), exata.</translation>
    </message>
    <message>
        <source>Seconds between the Morse and the voice, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the pause when none is given</extracomment>
        <translation>Segundos entre o Morse e a voz, de %1 a %2, %3 no início.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <extracomment>the name the help gives an argument in seconds</extracomment>
        <translation>SEGUNDOS</translation>
    </message>
    <message>
        <source>Seconds between two items, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the gap when none is given</extracomment>
        <translation>Segundos entre dois itens, de %1 a %2, %3 no início.</translation>
    </message>
    <message>
        <source>How often each item&apos;s Morse sounds, %1 to %2 (%3 at first: before and after the voice).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>Quantas vezes o Morse de cada item soa, de %1 a %2 (%3 no início: antes e depois da voz).</translation>
    </message>
    <message>
        <source>How often the voice says each item, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>Quantas vezes a voz fala cada item, de %1 a %2 (%3 no início).</translation>
    </message>
    <message>
        <source>Each item at a pitch of its own from %1 to %2 Hz, drawn from --seed.</source>
        <translation>Cada item com uma frequência própria de %1 a %2 Hz, sorteada a partir de --seed.</translation>
    </message>
    <message>
        <source>A short high tone between two items.</source>
        <translation>Um tom agudo curto entre dois itens.</translation>
    </message>
    <message>
        <source>The espeak-ng voice that speaks (see --list-voices; your settings&apos; at first).</source>
        <translation>A voz do espeak-ng que fala (veja --list-voices; no início, a dos ajustes).</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>the name the help gives the argument of --voice</extracomment>
        <translation>NOME</translation>
    </message>
    <message>
        <source>The voice&apos;s rate in words per minute, %1 to %2.</source>
        <translation>A velocidade da voz em palavras por minuto, de %1 a %2.</translation>
    </message>
    <message>
        <source>Calls and characters spelled with the ITU words (itu: &quot;Kilo One&quot;) or as letters (letters).</source>
        <extracomment>itu and letters are the values --spelling takes, as typed; &quot;Kilo One&quot; is the ITU spelling of K1, said in English</extracomment>
        <translation>Indicativos e caracteres soletrados com as palavras da UIT (itu: &quot;Kilo One&quot;) ou como letras (letters).</translation>
    </message>
    <message>
        <source>HOW</source>
        <extracomment>the name the help gives the argument of --spelling</extracomment>
        <translation>COMO</translation>
    </message>
    <message>
        <source>Abbreviations said as their meanings (TNX: &quot;thanks&quot;).</source>
        <extracomment>TNX is the abbreviation sent on the air; &quot;thanks&quot; what the voice says for it</extracomment>
        <translation>Abreviaturas faladas pelo significado (TNX: &quot;thanks&quot;).</translation>
    </message>
    <message>
        <source>List the speaking voices and exit.</source>
        <translation>Listar as vozes e sair.</translation>
    </message>
</context>
<context>
    <name>ContestLogs</name>
    <message>
        <source>Reading the contest log was cancelled.</source>
        <translation>A leitura do log do contest foi cancelada.</translation>
    </message>
    <message>
        <source>The file is not a Cabrillo contest log: it does not begin with START-OF-LOG:.</source>
        <extracomment>START-OF-LOG: is how a Cabrillo log begins, as it stands</extracomment>
        <translation>O arquivo não é um log de contest Cabrillo: ele não começa com START-OF-LOG:.</translation>
    </message>
    <message>
        <source>The contest log could not be read to its end.</source>
        <translation>Não foi possível ler o log do contest até o fim.</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign.</source>
        <translation>O log do contest não tem nenhuma linha de QSO com indicativo.</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign that could be read.</source>
        <translation>O log do contest não tem nenhuma linha de QSO com um indicativo legível.</translation>
    </message>
    <message>
        <source>The contest log %1 is not a file that can be read.</source>
        <translation>O log do contest %1 não é um arquivo que possa ser lido.</translation>
    </message>
    <message>
        <source>The contest log %1 cannot be opened.</source>
        <translation>Não foi possível abrir o log do contest %1.</translation>
    </message>
    <message>
        <source>Choose a contest log file first.</source>
        <translation>Escolha primeiro um arquivo de log de contest.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>a row of an unknown kind, &apos;%1&apos;</source>
        <translation>uma linha de tipo desconhecido, &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a country row has 7 cells</source>
        <translation>uma linha de país tem 7 células</translation>
    </message>
    <message>
        <source>a country needs an id of its own</source>
        <translation>um país precisa de um identificador próprio</translation>
    </message>
    <message>
        <source>a continent (NA SA EU AF AS OC) and zones (CQ 1-40, ITU 1-90) needed</source>
        <translation>são necessários um continente (NA SA EU AF AS OC) e zonas (CQ 1-40, ITU 1-90)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no prefix or range</source>
        <translation>&quot;%1&quot; não é um prefixo nem um intervalo</translation>
    </message>
    <message>
        <source>the prefix %1 belongs to another country already</source>
        <translation>o prefixo %1 já pertence a outro país</translation>
    </message>
    <message>
        <source>an area row has 6 cells and names a known country</source>
        <translation>uma linha de área tem 6 células e cita um país conhecido</translation>
    </message>
    <message>
        <source>an area needs its zones (CQ 1-40, ITU 1-90)</source>
        <translation>uma área precisa das suas zonas (CQ 1-40, ITU 1-90)</translation>
    </message>
    <message>
        <source>the area %1 of %2 is named twice</source>
        <extracomment>%1 is an area&apos;s key, %2 its country&apos;s id</extracomment>
        <translation>a área %1 de %2 aparece duas vezes</translation>
    </message>
    <message>
        <source>an area of %1 names the state %2, which has no row</source>
        <extracomment>%1 is a country&apos;s id, %2 a state&apos;s code</extracomment>
        <translation>uma área de %1 cita o estado %2, que não tem linha</translation>
    </message>
    <message>
        <source>a state row has 5 cells</source>
        <translation>uma linha de estado tem 5 células</translation>
    </message>
    <message>
        <source>a state needs its zones and at least one section</source>
        <translation>um estado precisa das suas zonas e de pelo menos uma seção</translation>
    </message>
    <message>
        <source>the state %1 is named twice</source>
        <translation>o estado %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>neither [id] nor &quot;key = value&quot; inside a contest</source>
        <translation>nem [id] nem &quot;key = value&quot; dentro de um contest</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>chave desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value %2 takes</source>
        <extracomment>%1 is a value, %2 the key of the contests file it was given to</extracomment>
        <translation>&quot;%1&quot; não é um valor aceito por %2</translation>
    </message>
    <message>
        <source>a contest needs an id of its own</source>
        <translation>um contest precisa de um identificador próprio</translation>
    </message>
    <message>
        <source>the contest %1 needs title, cq and tu</source>
        <translation>o contest %1 precisa de title, cq e tu</translation>
    </message>
    <message>
        <source>the contest %1 needs powers</source>
        <translation>o contest %1 precisa de powers</translation>
    </message>
    <message>
        <source>the contest %1 needs members</source>
        <translation>o contest %1 precisa de members</translation>
    </message>
    <message>
        <source>the contest %1 needs transmitters and categories</source>
        <translation>o contest %1 precisa de transmitters e categories</translation>
    </message>
    <message>
        <source>a name in capitals, then &apos;| ids&apos; or nothing</source>
        <translation>um nome em maiúsculas, depois &quot;| ids&quot; ou nada</translation>
    </message>
    <message>
        <source>%1 was not found with the program&apos;s data.</source>
        <translation>%1 não foi encontrado nos dados do programa.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the data file, %2 the row left out and why</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>a row of a data file left out: %1 the line&apos;s number, %2 what is wrong with it</extracomment>
        <translation>linha %1: %2</translation>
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
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>permission to write there is denied</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>não há permissão para gravar ali</translation>
    </message>
    <message>
        <source>the file would grow past the largest size allowed</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>o arquivo passaria do maior tamanho permitido</translation>
    </message>
</context>
<context>
    <name>DrillExports</name>
    <message>
        <source>lesson %1</source>
        <translation>lição %1</translation>
    </message>
    <message>
        <source>your own characters</source>
        <translation>seus próprios caracteres</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM</source>
        <extracomment>%1 is &quot;lesson 5&quot; or &quot;your own characters&quot;, %2 the characters&apos; speed</extracomment>
        <translation>Últimos grupos de %1, %2 PPM</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM (%3 WPM effective)</source>
        <extracomment>as above, and %3 the effective speed of the longer gaps</extracomment>
        <translation>Últimos grupos de %1, %2 PPM (%3 PPM efetivos)</translation>
    </message>
    <message>
        <source>the last groups of %1</source>
        <translation>os últimos grupos de %1</translation>
    </message>
    <message>
        <source>the last sprint&apos;s items</source>
        <translation>os itens do último sprint</translation>
    </message>
    <message>
        <source>%1. %2 (%3 WPM)</source>
        <extracomment>a line of the answer key: the item&apos;s number, what was sent, its speed</extracomment>
        <translation>%1. %2 (%3 PPM)</translation>
    </message>
    <message>
        <source>the last recognition run&apos;s characters</source>
        <translation>os caracteres da última rodada de reconhecimento</translation>
    </message>
    <message numerus="yes">
        <source>Last recognition run: %n characters, %1 WPM</source>
        <translation>
            <numerusform>Última rodada de reconhecimento: %n caractere, %1 PPM</numerusform>
            <numerusform>Última rodada de reconhecimento: %n caracteres, %1 PPM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last sprint: %n items (%1)</source>
        <extracomment>%1 is what was sent (&quot;Generated callsigns&quot;)</extracomment>
        <translation>
            <numerusform>Último sprint: %n item (%1)</numerusform>
            <numerusform>Último sprint: %n itens (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>Ocorreu um erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the file is incomplete</source>
        <translation>o arquivo está incompleto</translation>
    </message>
    <message>
        <source>A sound clip at %1 Hz cannot be exported</source>
        <translation>Não é possível exportar um trecho de som em %1 Hz</translation>
    </message>
    <message>
        <source>A sound clip could not be converted to %1 Hz: %2</source>
        <translation>Não foi possível converter um trecho de som para %1 Hz: %2</translation>
    </message>
    <message>
        <source>a WAV file holds at most %1 MiB and this one would take %2 MiB; FLAC, Ogg, MP3 and Opus files hold more</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>um arquivo WAV comporta no máximo %1 MiB e este ocuparia %2 MiB; arquivos FLAC, Ogg, MP3 e Opus comportam mais</translation>
    </message>
    <message>
        <source>it would take %1 MiB and the disk has %2 MiB free</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>ele ocuparia %1 MiB e o disco tem %2 MiB livres</translation>
    </message>
    <message>
        <source>.wav, .flac, .ogg, .mp3, .opus or .mid</source>
        <extracomment>the endings of the names of the files an export writes</extracomment>
        <translation>.wav, .flac, .ogg, .mp3, .opus ou .mid</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in %2</source>
        <extracomment>%2 is the list of the names&apos; endings, &quot;.wav, .flac, .ogg, .mp3, .opus or .mid&quot;</extracomment>
        <translation>Não é possível exportar para %1: o nome deve terminar em %2</translation>
    </message>
    <message>
        <source>A MIDI file holds only Morse played as notes: export stations and sound clips as audio</source>
        <translation>Um arquivo MIDI só contém Morse tocado como notas: exporte estações e trechos de som como áudio</translation>
    </message>
    <message>
        <source>There is nothing to export</source>
        <translation>Não há nada para exportar</translation>
    </message>
    <message>
        <source>A script without a speed cannot be exported</source>
        <translation>Não é possível exportar uma sequência sem velocidade</translation>
    </message>
    <message>
        <source>A station without a speed or pitch cannot be exported</source>
        <translation>Não é possível exportar uma estação sem velocidade ou altura</translation>
    </message>
    <message>
        <source>A part of an export starts before it</source>
        <translation>Uma parte de uma exportação começa antes dela</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 why it cannot be written</extracomment>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>No General MIDI soundfont was found to render the audio with; the package fluid-soundfont-gm provides one</source>
        <extracomment>fluid-soundfont-gm is the name of a Debian package</extracomment>
        <translation>Nenhum soundfont General MIDI foi encontrado para gerar o áudio; o pacote fluid-soundfont-gm fornece um</translation>
    </message>
    <message>
        <source>The soundfont %1 could not be loaded</source>
        <translation>Não foi possível carregar o soundfont %1</translation>
    </message>
    <message>
        <source>The synthesizer could not be started</source>
        <translation>Não foi possível iniciar o sintetizador</translation>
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
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Leitura além do fim do arquivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica inválida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number (the system&apos;s error code)</extracomment>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>This file is too large to play: its Morse needs %1 MiB and %2 MiB are free.</source>
        <extracomment>%1 and %2 are mebibytes (MiB): what the file&apos;s Morse would take, and what is free</extracomment>
        <translation>Este arquivo é grande demais para tocar: seu Morse precisa de %1 MiB e há %2 MiB livres.</translation>
    </message>
</context>
<context>
    <name>FistTable</name>
    <message>
        <source>not measured</source>
        <translation>não medido</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 dits</source>
        <translation>%1 pontos</translation>
    </message>
    <message>
        <source>dits %1, dahs %2</source>
        <translation>pontos %1, traços %2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 PPM</translation>
    </message>
    <message>
        <source>Dah : dit</source>
        <translation>Traço : ponto</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Element space</source>
        <translation>Espaço entre elementos</translation>
    </message>
    <message>
        <source>Character space</source>
        <translation>Espaço entre caracteres</translation>
    </message>
    <message>
        <source>Word space</source>
        <translation>Espaço entre palavras</translation>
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
        <translation>Varia em</translation>
    </message>
    <message numerus="yes">
        <source>%n dit(s)</source>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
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
        <translation>%1: %2, ideal %3, varia em %4.</translation>
    </message>
</context>
<context>
    <name>Keying</name>
    <message>
        <source>The MIDI input &quot;%1&quot; cannot be connected.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>Não é possível conectar a entrada MIDI &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The MIDI input &quot;%1&quot; is not there any more.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>A entrada MIDI &quot;%1&quot; não existe mais.</translation>
    </message>
</context>
<context>
    <name>LessonsWindow</name>
    <message>
        <source>Lessons</source>
        <translation>Lições</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lição:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lição</translation>
    </message>
    <message>
        <source>The lessons with their characters, best score and whether they are unlocked, and your own characters</source>
        <translation>As lições com seus caracteres, o melhor resultado e se estão liberadas, e seus próprios caracteres</translation>
    </message>
    <message>
        <source>&amp;Your characters:</source>
        <translation>&amp;Seus caracteres:</translation>
    </message>
    <message>
        <source>Your characters</source>
        <translation>Seus caracteres</translation>
    </message>
    <message>
        <source>The characters to practise when Your own characters is chosen</source>
        <translation>Os caracteres a praticar quando Seus próprios caracteres está escolhido</translation>
    </message>
    <message>
        <source>Type the characters to practise</source>
        <translation>Digite os caracteres a praticar</translation>
    </message>
    <message>
        <source>&amp;Group length:</source>
        <translation>&amp;Tamanho do grupo:</translation>
    </message>
    <message>
        <source>Group length</source>
        <translation>Tamanho do grupo</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Duração:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>New character</source>
        <translation>Caractere novo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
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
        <translation>Grava os grupos da última rodada num arquivo de som ou MIDI, com um gabarito em texto ao lado</translation>
    </message>
    <message>
        <source>&amp;Copy what you hear:</source>
        <translation>&amp;Copie o que ouvir:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Cópia</translation>
    </message>
    <message>
        <source>Type the groups you hear, separated by blanks; Enter checks</source>
        <translation>Digite os grupos que ouvir, separados por espaços; Enter confere</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>C&amp;onferir</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Resultado</translation>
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
        <source>What was sent and your copy, group by group, every mistake marked; a group replays when activated</source>
        <translation>O que foi transmitido e sua cópia, grupo a grupo, cada erro marcado; um grupo ativado é tocado de novo</translation>
    </message>
    <message>
        <source>Mixed, %1 to %2</source>
        <translation>Misturado, de %1 a %2</translation>
    </message>
    <message>
        <source>Your own characters</source>
        <translation>Seus próprios caracteres</translation>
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
        <translation>ponto</translation>
    </message>
    <message>
        <source>dah</source>
        <translation>traço</translation>
    </message>
    <message>
        <source>New in lesson %1: %2</source>
        <translation>Novo na lição %1: %2</translation>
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
        <translation>%1. A rodada foi interrompida, então não conta para a lição.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is how much was copied right, for the learner&apos;s own characters</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1. Not passed yet: %2 % passes the lesson.</source>
        <extracomment>%1 is how much was copied right, %2 the share that passes a lesson</extracomment>
        <translation>%1. Ainda não aprovado: %2% aprova a lição.</translation>
    </message>
    <message>
        <source>%1. Passed: lesson %2 is unlocked.</source>
        <translation>%1. Aprovado: a lição %2 está liberada.</translation>
    </message>
    <message>
        <source>%1. Passed: that was the last lesson.</source>
        <translation>%1. Aprovado: essa era a última lição.</translation>
    </message>
    <message>
        <source>%1. Passed.</source>
        <translation>%1. Aprovado.</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>The list file holds no callsigns: it is empty, or holds only comments.</source>
        <translation>O arquivo de lista não tem indicativos: está vazio ou só tem comentários.</translation>
    </message>
    <message numerus="yes">
        <source>The list file holds no callsigns: none of its %n lines is a callsign (letters, digits and strokes, with a letter and a digit).</source>
        <extracomment>the forms for one line and for more read differently in English: &quot;its one line is not a callsign&quot;, &quot;none of its %n lines is a callsign&quot;</extracomment>
        <translation>
            <numerusform>O arquivo de lista não tem indicativos: sua única linha não é um indicativo (letras, dígitos e barras, com uma letra e um dígito).</numerusform>
            <numerusform>O arquivo de lista não tem indicativos: nenhuma das suas %n linhas é um indicativo (letras, dígitos e barras, com uma letra e um dígito).</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 cannot be read: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read (&quot;no such file or directory&quot;)</extracomment>
        <translation>Não é possível ler o arquivo de lista %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a list file.</source>
        <translation>%1 é uma pasta, não um arquivo de lista.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a pipe, a device or a socket), so it is not read.</source>
        <translation>%1 não é um arquivo comum (é um pipe, um dispositivo ou um socket), então não é lido.</translation>
    </message>
    <message>
        <source>The list file %1 is written in %2, which Tonewick does not read: save it as plain text (ASCII or UTF-8).</source>
        <extracomment>%2 is the name of an encoding, &quot;UTF-16 (little-endian)&quot;</extracomment>
        <translation>O arquivo de lista %1 está escrito em %2, que o Tonewick não lê: salve-o como texto simples (ASCII ou UTF-8).</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: it needs %2 MiB and %3 MiB are free.</source>
        <extracomment>%2 and %3 are mebibytes (MiB): what the list would take, and what is free</extracomment>
        <translation>O arquivo de lista %1 é grande demais para ler: ele precisa de %2 MiB e há %3 MiB livres.</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: the memory ran out.</source>
        <translation>O arquivo de lista %1 é grande demais para ler: a memória acabou.</translation>
    </message>
    <message>
        <source>Choose a list file of callsigns first (List file...).</source>
        <extracomment>&quot;List file...&quot; is the Sprint window&apos;s button</extracomment>
        <translation>Escolha primeiro um arquivo de lista de indicativos (Arquivo de lista...).</translation>
    </message>
    <message>
        <source>The English word lists are not installed (Debian package scowl, in %1).</source>
        <extracomment>scowl is the name of the Debian package; %1 is its folder</extracomment>
        <translation>As listas de palavras em inglês não estão instaladas (pacote Debian scowl, em %1).</translation>
    </message>
    <message>
        <source>No common English word of 2 to 8 letters is made only of the characters unlocked so far; a few more lessons will give some.</source>
        <translation>Nenhuma palavra comum em inglês de 2 a 8 letras é formada só pelos caracteres liberados até agora; mais algumas lições trarão algumas.</translation>
    </message>
    <message>
        <source>The list of abbreviations (%1) was not found with the program&apos;s data.</source>
        <translation>A lista de abreviaturas (%1) não foi encontrada nos dados do programa.</translation>
    </message>
    <message>
        <source>The list of abbreviations at %1 is empty.</source>
        <translation>A lista de abreviaturas em %1 está vazia.</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations (%1) were not found with the program&apos;s data.</source>
        <translation>Os significados das abreviaturas (%1) não foram encontrados nos dados do programa.</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations at %1 are empty.</source>
        <translation>Os significados das abreviaturas em %1 estão vazios.</translation>
    </message>
</context>
<context>
    <name>LoggerLink</name>
    <message>
        <source>The logger link cannot listen on UDP port %1: %2.</source>
        <extracomment>%1 is the port&apos;s number, %2 why, in the network library&apos;s words</extracomment>
        <translation>A ligação com o programa de log não pode escutar na porta UDP %1: %2.</translation>
    </message>
</context>
<context>
    <name>MidiInputBox</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>No JACK server runs, so there is no JACK key input.</source>
        <translation>Nenhum servidor JACK está rodando, então não há entrada de manipulador JACK.</translation>
    </message>
    <message>
        <source>Anything connected to %1 keys too.</source>
        <translation>Tudo que estiver ligado a %1 também manipula.</translation>
    </message>
    <message>
        <source>Looking for MIDI inputs…</source>
        <translation>Procurando entradas MIDI…</translation>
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
        <translation>Tocar o tom Morse em:</translation>
    </message>
    <message>
        <source>Sound outputs</source>
        <translation>Saídas de som</translation>
    </message>
    <message>
        <source>Enter chooses the output</source>
        <translation>Enter escolhe a saída</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>Sintetizador embutido</translation>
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
        <translation>Indi&amp;cativo:</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>The call you copied; Enter sends what the QSO calls for</source>
        <translation>O indicativo que você copiou; Enter transmite o que o QSO pede</translation>
    </message>
    <message>
        <source>Exchange:</source>
        <translation>Troca:</translation>
    </message>
    <message>
        <source>Exchange field 1</source>
        <translation>Campo 1 da troca</translation>
    </message>
    <message>
        <source>What the caller sent, as you heard it: cut numbers and 5NN read as the digits</source>
        <translation>O que a estação transmitiu, como você ouviu: números cortados e 5NN lidos como dígitos</translation>
    </message>
    <message>
        <source>Exchange field 2</source>
        <translation>Campo 2 da troca</translation>
    </message>
    <message>
        <source>Exchange field 3</source>
        <translation>Campo 3 da troca</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>Estado do run</translation>
    </message>
    <message>
        <source>On the &amp;air:</source>
        <translation>No &amp;ar:</translation>
    </message>
    <message>
        <source>On the air</source>
        <translation>No ar</translation>
    </message>
    <message>
        <source>What you sent, as it went out: typed messages as keyed, your key as it was read</source>
        <translation>O que você transmitiu, como saiu: mensagens digitadas como manipuladas, seu manipulador como foi lido</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>The QSOs logged in this run; after the run, the log check marks each one</source>
        <translation>Os QSOs registrados neste run; depois do run, a conferência do log marca cada um</translation>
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
        <translation>Inicia um run com a configuração</translation>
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
        <translation>Encerra o run agora e confere o log</translation>
    </message>
    <message>
        <source>E&amp;xport log...</source>
        <translation>E&amp;xportar log...</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar log</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s log as a Cabrillo 3.0 file</source>
        <translation>Grava o log do último run como arquivo Cabrillo 3.0</translation>
    </message>
    <message>
        <source>Check a logger&apos;s lo&amp;g...</source>
        <translation>Conferir o lo&amp;g de um programa...</translation>
    </message>
    <message>
        <source>Check a logger&apos;s log</source>
        <translation>Conferir o log de um programa</translation>
    </message>
    <message>
        <source>Checks the Cabrillo log your own logger wrote of the last run against the callers&apos; logs</source>
        <translation>Confere o log Cabrillo que seu próprio programa de log gravou do último run com os logs das estações</translation>
    </message>
    <message>
        <source>Set-&amp;up</source>
        <translation>Config&amp;uração</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Contest and station</source>
        <translation>Contest e estação</translation>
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
        <translation>O contest cuja troca e regras o run segue</translation>
    </message>
    <message>
        <source>&amp;My call:</source>
        <translation>&amp;Meu indicativo:</translation>
    </message>
    <message>
        <source>My call</source>
        <translation>Meu indicativo</translation>
    </message>
    <message>
        <source>Your callsign, as you send it</source>
        <translation>Seu indicativo, como você o transmite</translation>
    </message>
    <message>
        <source>My exchange field 1</source>
        <translation>Meu campo 1 da troca</translation>
    </message>
    <message>
        <source>My exchange field 2</source>
        <translation>Meu campo 2 da troca</translation>
    </message>
    <message>
        <source>My exchange field 3</source>
        <translation>Meu campo 3 da troca</translation>
    </message>
    <message>
        <source>S&amp;erials from:</source>
        <translation>S&amp;eriais de:</translation>
    </message>
    <message>
        <source>Serials from</source>
        <translation>Seriais de</translation>
    </message>
    <message>
        <source>How far the contest has gone: the callers&apos; serial numbers are of its start, middle or end</source>
        <translation>Em que ponto está o contest: os números de série das estações são do início, do meio ou do fim</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Receptor</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Velocidade:</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> PPM</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Your sending speed; the callers send around it</source>
        <translation>Sua velocidade de transmissão; as estações transmitem perto dela</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>&amp;Tom:</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>The sidetone&apos;s pitch: a caller on your own frequency sounds there</source>
        <translation>A frequência do tom lateral: uma estação na sua própria frequência soa nela</translation>
    </message>
    <message>
        <source>&amp;Bandwidth:</source>
        <translation>&amp;Largura de banda:</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Largura de banda</translation>
    </message>
    <message>
        <source>The receiver filter&apos;s width: callers far off your frequency fade through a narrow one</source>
        <translation>A largura do filtro do receptor: estações longe da sua frequência somem num filtro estreito</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>&amp;Noise at</source>
        <translation>&amp;Ruído a</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruído</translation>
    </message>
    <message>
        <source>Band noise through the receiver filter</source>
        <translation>Ruído da banda pelo filtro do receptor</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Signal to noise ratio</source>
        <translation>Relação sinal/ruído</translation>
    </message>
    <message>
        <source>The tone&apos;s power against the noise&apos;s in 500 Hz</source>
        <translation>A potência do tom em relação à do ruído em 500 Hz</translation>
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
        <translation>Os sinais das estações desvanecem, cada um no seu ritmo</translation>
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
        <translation>Algumas estações têm flutter, como pelo polo</translation>
    </message>
    <message>
        <source>Stat&amp;ic (QRN):</source>
        <translation>Es&amp;tática (QRN):</translation>
    </message>
    <message>
        <source>Static (QRN)</source>
        <translation>Estática (QRN)</translation>
    </message>
    <message>
        <source>Ot&amp;her stations (QRM):</source>
        <translation>Outras estaç&amp;ões (QRM):</translation>
    </message>
    <message>
        <source>Other stations (QRM)</source>
        <translation>Outras estações (QRM)</translation>
    </message>
    <message>
        <source>Callers</source>
        <translation>Estações</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>&amp;Atividade:</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>How many callers a CQ brings: half of it on average</source>
        <translation>Quantas estações um CQ atrai: em média a metade disso</translation>
    </message>
    <message>
        <source>Run len&amp;gth:</source>
        <translation>&amp;Duração do run:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Run length</source>
        <translation>Duração do run</translation>
    </message>
    <message>
        <source>How long a run lasts</source>
        <translation>Quanto tempo dura um run</translation>
    </message>
    <message>
        <source>Callers who make mis&amp;takes (LIDs)</source>
        <translation>Estações que co&amp;metem erros (LIDs)</translation>
    </message>
    <message>
        <source>Callers who make mistakes (LIDs)</source>
        <translation>Estações que cometem erros (LIDs)</translation>
    </message>
    <message>
        <source>Some callers send another RST, an exchange wrong at first, call out of turn or miss their call once</source>
        <translation>Algumas estações mandam outro RST, uma troca errada no início, chamam fora da vez ou erram o próprio indicativo uma vez</translation>
    </message>
    <message>
        <source>&amp;Where callers come from:</source>
        <translation>De o&amp;nde vêm as estações:</translation>
    </message>
    <message>
        <source>Where callers come from</source>
        <translation>De onde vêm as estações</translation>
    </message>
    <message>
        <source>&amp;Open file...</source>
        <translation>Abrir a&amp;rquivo...</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Chooses the callsign list or the contest log the callers come from</source>
        <translation>Escolhe a lista de indicativos ou o log de contest de onde vêm as estações</translation>
    </message>
    <message>
        <source>Key and logger</source>
        <translation>Manipulador e programa de log</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>Mani&amp;pulador:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Manipulador</translation>
    </message>
    <message>
        <source>How the Control keys or a MIDI key adapter key: a straight key, or paddles</source>
        <translation>Como as teclas Control ou um adaptador MIDI de manipulador manipulam: um manipulador vertical ou paddles</translation>
    </message>
    <message>
        <source>Re&amp;verse paddles</source>
        <translation>In&amp;verter paddles</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Inverter paddles</translation>
    </message>
    <message>
        <source>MI&amp;DI input:</source>
        <translation>Entrada MI&amp;DI:</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>The MIDI key adapter keyed from</source>
        <translation>O adaptador MIDI de manipulador que manipula</translation>
    </message>
    <message>
        <source>Let a contest logger ke&amp;y through UDP port</source>
        <translation>Deixar um programa de log manipular pela porta UD&amp;P</translation>
    </message>
    <message>
        <source>Let a contest logger key</source>
        <translation>Deixar um programa de log manipular</translation>
    </message>
    <message>
        <source>Listens for the network keyer protocol contest loggers speak</source>
        <translation>Escuta o protocolo de keyer pela rede que os programas de log de contest falam</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>Porta UDP</translation>
    </message>
    <message>
        <source>The port your logger keys to</source>
        <translation>A porta para a qual seu programa de log manipula</translation>
    </message>
    <message>
        <source>Also from other machines</source>
        <translation>Também de outras máquinas</translation>
    </message>
    <message>
        <source>Listens on every address, not only on this machine&apos;s own</source>
        <translation>Escuta em todos os endereços, não só nos desta máquina</translation>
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
        <translation>As marcas da conferência do log, a pontuação e os melhores runs do contest</translation>
    </message>
    <message>
        <source>Rate per five minutes</source>
        <translation>Taxa a cada cinco minutos</translation>
    </message>
    <message>
        <source>QSOs per hour in each five minutes of the run</source>
        <translation>QSOs por hora em cada cinco minutos do run</translation>
    </message>
    <message numerus="yes">
        <source> (%n lines left out: no call or no whole QSO on them)</source>
        <translation>
            <numerusform> (%n linha deixada de fora: sem indicativo ou sem QSO completo)</numerusform>
            <numerusform> (%n linhas deixadas de fora: sem indicativo ou sem QSO completo)</numerusform>
        </translation>
    </message>
    <message>
        <source> Only its first stations are kept.</source>
        <translation> Só as primeiras estações são mantidas.</translation>
    </message>
    <message numerus="yes">
        <source>%n stations read%1.%2</source>
        <translation>
            <numerusform>%n estação lida%1.%2</numerusform>
            <numerusform>%n estações lidas%1.%2</numerusform>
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
        <translation>Transmitido</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Conferência</translation>
    </message>
    <message>
        <source>F1 CQ, F2 exchange, F3 TU, F4 my call, F5 his call, F6 QSO B4, F7 ?, F8 AGN, F12 wipe. Enter sends what the QSO calls for; Insert or ; call and exchange; + TU and log; Shift+Enter logs without sending. Space and Tab: the next field. Up and Down: RIT; Page Up and Page Down: speed. The Control keys are the paddles. Escape stops what is being sent, then the run.</source>
        <translation>F1 CQ, F2 troca, F3 TU, F4 meu indicativo, F5 indicativo dele, F6 QSO B4, F7 ?, F8 AGN, F12 apagar. Enter transmite o que o QSO pede; Insert ou ; indicativo e troca; + TU e registro; Shift+Enter registra sem transmitir. Espaço e Tab: o próximo campo. Setas para cima e para baixo: RIT; Page Up e Page Down: velocidade. As teclas Control são os paddles. Escape para o que está sendo transmitido, depois o run.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Reading the contests…</source>
        <translation>Lendo os contests…</translation>
    </message>
    <message>
        <source>The log is written to %1.</source>
        <translation>O log foi gravado em %1.</translation>
    </message>
    <message>
        <source>The log could not be written to %1: %2</source>
        <translation>Não foi possível gravar o log em %1: %2</translation>
    </message>
    <message>
        <source>Reading the callers&apos; file was cancelled.</source>
        <translation>A leitura do arquivo das estações foi cancelada.</translation>
    </message>
    <message>
        <source>Contest log</source>
        <translation>Log de contest</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Lista de indicativos</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr *.txt);;All files (*)</source>
        <translation>Logs Cabrillo (*.log *.cbr *.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>Listas de indicativos (*.txt *.scp);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The file holds no station that may call in %1.</source>
        <translation>O arquivo não tem nenhuma estação que possa chamar em %1.</translation>
    </message>
    <message>
        <source>The run is over: %1 QSOs logged, %2 verified, score %3.</source>
        <translation>O run terminou: %1 QSOs registrados, %2 confirmados, pontuação %3.</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr);;All files (*)</source>
        <translation>Logs Cabrillo (*.log *.cbr);;Todos os arquivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1 left · %n QSOs</source>
        <translation>
            <numerusform>Faltam %1 · %n QSO</numerusform>
            <numerusform>Faltam %1 · %n QSOs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n points</source>
        <translation>
            <numerusform> · %n ponto</numerusform>
            <numerusform> · %n pontos</numerusform>
        </translation>
    </message>
    <message>
        <source> · %1 an hour · %2 WPM · RIT %3 Hz</source>
        <translation> · %1 por hora · %2 PPM · RIT %3 Hz</translation>
    </message>
    <message>
        <source>No logger keys now.</source>
        <translation>Nenhum programa de log manipula agora.</translation>
    </message>
    <message>
        <source>Opening the port…</source>
        <translation>Abrindo a porta…</translation>
    </message>
    <message>
        <source>A logger keys through UDP port %1 of %2.</source>
        <translation>Um programa de log manipula pela porta UDP %1 de %2.</translation>
    </message>
    <message>
        <source>every address</source>
        <translation>todos os endereços</translation>
    </message>
    <message>
        <source>this machine only</source>
        <translation>só esta máquina</translation>
    </message>
    <message>
        <source>Your logger&apos;s log</source>
        <translation>O log do seu programa</translation>
    </message>
    <message>
        <source>Your logger&apos;s log: %1 QSOs, %2 verified, score %3.</source>
        <translation>O log do seu programa: %1 QSOs, %2 confirmados, pontuação %3.</translation>
    </message>
    <message>
        <source>%1-%2 min</source>
        <translation>%1-%2 min</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>confirmado</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>duplicado</translation>
    </message>
    <message>
        <source>not in the caller&apos;s log</source>
        <translation>não está no log da estação</translation>
    </message>
    <message>
        <source>wrong call: %1 is right</source>
        <translation>indicativo errado: o certo é %1</translation>
    </message>
    <message>
        <source>wrong %1</source>
        <extracomment>%1: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>%1 errado</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1: score %2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1: pontuação %2&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;QSOs: %1 logged, %2 verified. Points: %3 claimed, %4 verified. Multipliers: %5. Ran %6 of its minutes%7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;QSOs: %1 registrados, %2 confirmados. Pontos: %3 declarados, %4 confirmados. Multiplicadores: %5. Durou %6 dos seus minutos%7.&lt;/p&gt;</translation>
    </message>
    <message>
        <source> (stopped early: practice, not a best run)</source>
        <translation> (parado antes: treino, não um melhor run)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not verified:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Não confirmados:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best runs&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Melhores runs&lt;/b&gt; (%1)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;nenhum ainda&lt;/p&gt;</translation>
    </message>
    <message>
        <source>QSOs per hour</source>
        <translation>QSOs por hora</translation>
    </message>
    <message>
        <source>Minutes into the run</source>
        <translation>Minutos desde o início do run</translation>
    </message>
    <message>
        <source>%1: %2 an hour</source>
        <translation>%1: %2 por hora</translation>
    </message>
    <message>
        <source>No rate: the run was shorter than a block.</source>
        <translation>Sem taxa: o run foi mais curto que um bloco.</translation>
    </message>
    <message>
        <source>%1: score %2, %3 QSOs verified in %4 min</source>
        <translation>%1: pontuação %2, %3 QSOs confirmados em %4 min</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leve</translation>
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
        <translation>Número</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>State or power</source>
        <translation>Estado ou potência</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Member number or state</source>
        <translation>Número de sócio ou estado</translation>
    </message>
    <message>
        <source>State or country</source>
        <translation>Estado ou país</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>the start of the contest</source>
        <translation>o início do contest</translation>
    </message>
    <message>
        <source>its middle</source>
        <translation>o meio</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>o fim</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>Indicativos gerados</translation>
    </message>
    <message>
        <source>A callsign list file</source>
        <translation>Um arquivo de lista de indicativos</translation>
    </message>
    <message>
        <source>A contest log (Cabrillo)</source>
        <translation>Um log de contest (Cabrillo)</translation>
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
        <translation>Não foi possível ler os contests, então nenhum run pode começar.</translation>
    </message>
    <message>
        <source>Give your call in the set-up first.</source>
        <translation>Informe primeiro seu indicativo na configuração.</translation>
    </message>
    <message>
        <source>%1 is no callsign: give yours in the set-up.</source>
        <translation>%1 não é um indicativo: informe o seu na configuração.</translation>
    </message>
    <message>
        <source>%1 asks for your %2: give it in the set-up.</source>
        <extracomment>%1: the contest; %2: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>%1 pede seu %2: informe-o na configuração.</translation>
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
        <translation>estado ou potência</translation>
    </message>
    <message>
        <source>name</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>nome</translation>
    </message>
    <message>
        <source>member number or state</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>número de sócio ou estado</translation>
    </message>
    <message>
        <source>state or country</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>estado ou país</translation>
    </message>
    <message>
        <source>class</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>classe</translation>
    </message>
    <message>
        <source>section</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>seção</translation>
    </message>
    <message>
        <source>My zone:</source>
        <translation>Minha zona:</translation>
    </message>
    <message>
        <source>My zone</source>
        <translation>Minha zona</translation>
    </message>
    <message>
        <source>My state or power:</source>
        <translation>Meu estado ou potência:</translation>
    </message>
    <message>
        <source>My state or power</source>
        <translation>Meu estado ou potência</translation>
    </message>
    <message>
        <source>My name:</source>
        <translation>Meu nome:</translation>
    </message>
    <message>
        <source>My name</source>
        <translation>Meu nome</translation>
    </message>
    <message>
        <source>My member number or state:</source>
        <translation>Meu número de sócio ou estado:</translation>
    </message>
    <message>
        <source>My member number or state</source>
        <translation>Meu número de sócio ou estado</translation>
    </message>
    <message>
        <source>My state or country:</source>
        <translation>Meu estado ou país:</translation>
    </message>
    <message>
        <source>My state or country</source>
        <translation>Meu estado ou país</translation>
    </message>
    <message>
        <source>My class:</source>
        <translation>Minha classe:</translation>
    </message>
    <message>
        <source>My class</source>
        <translation>Minha classe</translation>
    </message>
    <message>
        <source>My section:</source>
        <translation>Minha seção:</translation>
    </message>
    <message>
        <source>My section</source>
        <translation>Minha seção</translation>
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
        <translation>nenhum</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>não medido</translation>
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
            <numerusform>%1: %2, %n caractere transmitido</numerusform>
            <numerusform>%1: %2, %n caracteres transmitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sprint(s), best %2 points, up to %3 WPM</source>
        <extracomment>a day&apos;s sprints: %1 the day, %2 the best attempt&apos;s points, %3 the top speed</extracomment>
        <translation>
            <numerusform>%1: %n sprint, melhor %2 pontos, até %3 PPM</numerusform>
            <numerusform>%1: %n sprints, melhor %2 pontos, até %3 PPM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, no key in time</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time</extracomment>
        <translation>
            <numerusform>%1: %2 de %n resposta a tempo, nenhuma tecla a tempo</numerusform>
            <numerusform>%1: %2 de %n respostas a tempo, nenhuma tecla a tempo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, median %3 ms</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time, %3 the median reaction time in milliseconds</extracomment>
        <translation>
            <numerusform>%1: %2 de %n resposta a tempo, mediana %3 ms</numerusform>
            <numerusform>%1: %2 de %n respostas a tempo, mediana %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fist score %2, %3 WPM, spaces %4 / %5 / %6 dits (ideal 1 / 3 / 7), %n check(s)</source>
        <extracomment>a day&apos;s sending: %1 the day, %2 the fist score (0 to 100), %3 the speed, %4 to %6 the spaces between elements, characters and words, in dits</extracomment>
        <translation>
            <numerusform>%1: nota de manipulação %2, %3 PPM, espaços %4 / %5 / %6 pontos (ideal 1 / 3 / 7), %n conferência</numerusform>
            <numerusform>%1: nota de manipulação %2, %3 PPM, espaços %4 / %5 / %6 pontos (ideal 1 / 3 / 7), %n conferências</numerusform>
        </translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first:</source>
        <translation>Acerto por caractere, os mais fracos primeiro:</translation>
    </message>
    <message>
        <source>Most frequent confusions:</source>
        <translation>Confusões mais frequentes:</translation>
    </message>
    <message>
        <source>Per day:</source>
        <translation>Por dia:</translation>
    </message>
    <message>
        <source>Sprints per day:</source>
        <translation>Sprints por dia:</translation>
    </message>
    <message>
        <source>Recognition per day:</source>
        <translation>Reconhecimento por dia:</translation>
    </message>
    <message>
        <source>Sending per day:</source>
        <translation>Transmissão por dia:</translation>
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
            <numerusform>%1: %n QSO, %2 dos campos do log certos, cópia %3</numerusform>
            <numerusform>%1: %n QSOs, %2 dos campos do log certos, cópia %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right</extracomment>
        <translation>
            <numerusform>%1: %n QSO, %2 dos campos do log certos</numerusform>
            <numerusform>%1: %n QSOs, %2 dos campos do log certos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), copy %2</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1: %n QSO, cópia %2</numerusform>
            <numerusform>%1: %n QSOs, cópia %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s)</source>
        <extracomment>a day&apos;s QSOs: %1 the day</extracomment>
        <translation>
            <numerusform>%1: %n QSO</numerusform>
            <numerusform>%1: %n QSOs</numerusform>
        </translation>
    </message>
    <message>
        <source>QSOs per day:</source>
        <translation>QSOs por dia:</translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>The progress record %1 cannot be opened: %2. Tonewick runs on without keeping a record.</source>
        <extracomment>%1 is the record&apos;s file, %2 why it cannot be opened</extracomment>
        <translation>Não é possível abrir o registro de progresso %1: %2. O Tonewick continua sem manter registro.</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>não é possível gravar na sua pasta</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>não é possível criar a sua pasta</translation>
    </message>
    <message>
        <source>The progress record %1 is in use by another running Tonewick. Tonewick runs on without keeping a record.</source>
        <translation>O registro de progresso %1 está em uso por outro Tonewick aberto. O Tonewick continua sem manter registro.</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>ele é somente leitura</translation>
    </message>
    <message>
        <source>The progress record %1 is damaged (%2). Tonewick leaves the file as it is. Tonewick runs on without keeping a record.</source>
        <extracomment>%2 is what the database&apos;s own check says of the damage, in English</extracomment>
        <translation>O registro de progresso %1 está danificado (%2). O Tonewick deixa o arquivo como está. O Tonewick continua sem manter registro.</translation>
    </message>
    <message>
        <source>it was written by a later Tonewick (record version %1)</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>ele foi gravado por um Tonewick mais novo (versão de registro %1)</translation>
    </message>
    <message>
        <source>There is no progress record.</source>
        <translation>Não há registro de progresso.</translation>
    </message>
    <message>
        <source>Tonewick cannot store your last check in the progress record %1: %2. It is kept in memory, with any that follow, and stored as soon as the disk allows; if Tonewick ends before then, they are lost.</source>
        <extracomment>%1 is the record&apos;s file, %2 why the disk takes no more</extracomment>
        <translation>O Tonewick não consegue guardar sua última conferência no registro de progresso %1: %2. Ela fica na memória, com as que vierem depois, e é guardada assim que o disco permitir; se o Tonewick fechar antes, elas se perdem.</translation>
    </message>
    <message>
        <source>Tonewick could not store your last check in the progress record %1; it is lost.</source>
        <translation>O Tonewick não conseguiu guardar sua última conferência no registro de progresso %1; ela se perdeu.</translation>
    </message>
    <message numerus="yes">
        <source>%n checks could not be stored in %2 (%3) and are lost</source>
        <extracomment>said on the terminal as the program ends: %2 is the record&apos;s file, %3 why</extracomment>
        <translation>
            <numerusform>%n conferência não pôde ser guardada em %2 (%3) e se perdeu</numerusform>
            <numerusform>%n conferências não puderam ser guardadas em %2 (%3) e se perderam</numerusform>
        </translation>
    </message>
    <message>
        <source>no answer to a check</source>
        <extracomment>what the record&apos;s check of its file says when the database answers nothing</extracomment>
        <translation>nenhuma resposta a uma verificação</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>A exportação foi cancelada.</translation>
    </message>
    <message>
        <source>The record&apos;s letter-case rule could not be set up.</source>
        <translation>Não foi possível configurar a regra de maiúsculas e minúsculas do registro.</translation>
    </message>
    <message>
        <source>It was written by a later Tonewick (record version %1).</source>
        <translation>Ele foi gravado por um Tonewick mais novo (versão de registro %1).</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>&amp;Exercício:</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>All drills</source>
        <translation>Todos os exercícios</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Lições</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>Sprint</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Reconhecimento</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Exportar CS&amp;V...</translation>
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
        <translation>Ca&amp;racteres</translation>
    </message>
    <message>
        <source>Accuracy per character, scrolled sideways</source>
        <translation>Acerto por caractere, rolável para os lados</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>Acerto por caractere, os mais fracos primeiro</translation>
    </message>
    <message>
        <source>Da&amp;ys</source>
        <translation>D&amp;ias</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>Acerto e caracteres transmitidos por dia</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>&amp;Transmissão</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>Nota de manipulação e velocidade por dia</translation>
    </message>
    <message>
        <source>Spacin&amp;g</source>
        <translation>Espaça&amp;mento</translation>
    </message>
    <message>
        <source>Spaces per day, in dits</source>
        <translation>Espaços por dia, em pontos</translation>
    </message>
    <message>
        <source>S&amp;print</source>
        <translation>S&amp;print</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>Sprints por dia</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>Re&amp;conhecimento</translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation>Reconhecimento por dia</translation>
    </message>
    <message>
        <source>Most frequent &amp;confusions:</source>
        <translation>Con&amp;fusões mais frequentes:</translation>
    </message>
    <message>
        <source>Most frequent confusions</source>
        <translation>Confusões mais frequentes</translation>
    </message>
    <message>
        <source>Figures as te&amp;xt:</source>
        <translation>Números em te&amp;xto:</translation>
    </message>
    <message>
        <source>Figures as text</source>
        <translation>Números em texto</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>what a chart says to a screen reader when the record has nothing for it</extracomment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>Exportando para %1...</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado para %1.</translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation>A exportação falhou: %1</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSOs</translation>
    </message>
    <message>
        <source>&amp;QSOs</source>
        <translation>&amp;QSOs</translation>
    </message>
    <message>
        <source>QSOs per day</source>
        <translation>QSOs por dia</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>%1 copied as %2</source>
        <translation>%1 copiado como %2</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 faltou</translation>
    </message>
    <message>
        <source>extra %1</source>
        <translation>%1 a mais</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source> Your copy ran far past what was sent: its last %L1 characters were not checked.</source>
        <translation> Sua cópia foi muito além do que foi transmitido: os últimos %L1 caracteres não foram conferidos.</translation>
    </message>
    <message>
        <source>Group %1: %2.</source>
        <translation>Grupo %1: %2.</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>Nenhum erro.</translation>
    </message>
    <message>
        <source>Each group shows what was sent above your copy. Under a mistake: x wrong, ^ missed, + extra; _ stands for a character missing in a row. Choose a group to hear it again.</source>
        <translation>Cada grupo mostra o que foi transmitido acima da sua cópia. Sob um erro: x errado, ^ faltou, + a mais; _ indica um caractere que falta numa linha. Escolha um grupo para ouvi-lo de novo.</translation>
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
        <translation>Áudio WAV (*.wav)</translation>
    </message>
    <message>
        <source>FLAC audio (*.flac)</source>
        <translation>Áudio FLAC (*.flac)</translation>
    </message>
    <message>
        <source>Ogg Vorbis audio (*.ogg)</source>
        <translation>Áudio Ogg Vorbis (*.ogg)</translation>
    </message>
    <message>
        <source>MIDI file (*.mid)</source>
        <translation>Arquivo MIDI (*.mid)</translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation>Áudio MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Opus audio (*.opus)</source>
        <translation>Áudio Opus (*.opus)</translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · locked · %3</source>
        <translation>Lição %1 · novo %2 · bloqueada · %3</translation>
    </message>
    <message>
        <source>best %1 %</source>
        <translation>melhor %1%</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>ainda sem resultado</translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · %3 · %4</source>
        <translation>Lição %1 · novo %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>Acerto por caractere, os mais fracos primeiro</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Acerto (%)</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractere</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>Acerto e caracteres transmitidos por dia</translation>
    </message>
    <message>
        <source>Characters sent</source>
        <translation>Caracteres transmitidos</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>Nota de manipulação e velocidade por dia</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>Nota de manipulação</translation>
    </message>
    <message>
        <source>Speed (WPM)</source>
        <translation>Velocidade (PPM)</translation>
    </message>
    <message>
        <source>Spaces per day, in dits (ideal 1, 3 and 7)</source>
        <translation>Espaços por dia, em pontos (ideal 1, 3 e 7)</translation>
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
        <translation>Entre palavras</translation>
    </message>
    <message>
        <source>Space (dits)</source>
        <translation>Espaço (pontos)</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>Sprints por dia</translation>
    </message>
    <message>
        <source>Best points</source>
        <translation>Melhor pontuação</translation>
    </message>
    <message>
        <source>Highest speed (WPM)</source>
        <translation>Maior velocidade (PPM)</translation>
    </message>
    <message>
        <source>Top speed (WPM)</source>
        <translation>Velocidade máxima (PPM)</translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation>Reconhecimento por dia</translation>
    </message>
    <message>
        <source>Answered in time (%)</source>
        <translation>Respondidos a tempo (%)</translation>
    </message>
    <message>
        <source>In time (%)</source>
        <translation>A tempo (%)</translation>
    </message>
    <message>
        <source>Median reaction time (ms)</source>
        <translation>Mediana do tempo de reação (ms)</translation>
    </message>
    <message>
        <source>Reaction (ms)</source>
        <translation>Reação (ms)</translation>
    </message>
    <message>
        <source>%1 WPM characters · %2 WPM effective · %3 ms per tick</source>
        <translation>Caracteres a %1 PPM · %2 PPM efetivos · %3 ms por tique</translation>
    </message>
    <message>
        <source>This box holds at most %L1 characters: the rest of what was pasted or typed was left out.</source>
        <translation>Esta caixa comporta no máximo %L1 caracteres: o resto do que foi colado ou digitado ficou de fora.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right: %2 %</source>
        <extracomment>%1 of the characters sent were copied right, %2 is the share in per cent</extracomment>
        <translation>
            <numerusform>%1 de %n caractere transmitido certo: %2%</numerusform>
            <numerusform>%1 de %n caracteres transmitidos certos: %2%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right, %2 extra: %3 %</source>
        <extracomment>%2 is how many characters were copied where none was sent; they count against the score.</extracomment>
        <translation>
            <numerusform>%1 de %n caractere transmitido certo, %2 a mais: %3%</numerusform>
            <numerusform>%1 de %n caracteres transmitidos certos, %2 a mais: %3%</numerusform>
        </translation>
    </message>
    <message>
        <source>QSOs per day</source>
        <translation>QSOs por dia</translation>
    </message>
    <message>
        <source>Log fields right (%)</source>
        <translation>Campos do log certos (%)</translation>
    </message>
    <message>
        <source>Fields right (%)</source>
        <translation>Campos certos (%)</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSOs</translation>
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
        <translation>Transmitido</translation>
    </message>
    <message>
        <source>You logged</source>
        <translation>Você registrou</translation>
    </message>
    <message>
        <source>right</source>
        <translation>certo</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>errado</translation>
    </message>
    <message>
        <source>%1: sent %2, you logged %3, %4.</source>
        <extracomment>A log&apos;s field checked: &quot;Name: sent BOB, you logged ROB, wrong.&quot;</extracomment>
        <translation>%1: transmitido %2, você registrou %3, %4.</translation>
    </message>
    <message>
        <source>What the partner copied of you</source>
        <translation>O que o correspondente copiou de você</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Câmbio %1</translation>
    </message>
    <message>
        <source>%1, copied as: %2.</source>
        <translation>%1, copiado como: %2.</translation>
    </message>
    <message>
        <source>%1: you meant %2; the partner copied %3. %4 %5</source>
        <translation>%1: você quis dizer %2; o correspondente copiou %3. %4 %5</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Indicativo %1</translation>
    </message>
    <message>
        <source>The partner logged you as: %1.</source>
        <translation>O correspondente registrou você como: %1.</translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>Sua cópia</translation>
    </message>
    <message>
        <source>You wrote no copy.</source>
        <translation>Você não escreveu nenhuma cópia.</translation>
    </message>
    <message>
        <source>Your copy: %1 %2</source>
        <translation>Sua cópia: %1 %2</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Correspondente</translation>
    </message>
    <message>
        <source>First station</source>
        <translation>Primeira estação</translation>
    </message>
    <message>
        <source>Second station</source>
        <translation>Segunda estação</translation>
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
        <translation>Nome</translation>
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
        <translation>Você registrou seu reporte como transmitido: %1.</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>Nota de manipulação %1 de 100</translation>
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
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Work a partner</source>
        <translation>Fazer QSO com um correspondente</translation>
    </message>
    <message>
        <source>Copy a QSO</source>
        <translation>Copiar um QSO</translation>
    </message>
    <message>
        <source>&amp;Who calls CQ:</source>
        <translation>&amp;Quem chama CQ:</translation>
    </message>
    <message>
        <source>Who calls CQ</source>
        <translation>Quem chama CQ</translation>
    </message>
    <message>
        <source>The partner calls CQ</source>
        <translation>O correspondente chama CQ</translation>
    </message>
    <message>
        <source>I call CQ</source>
        <translation>Eu chamo CQ</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Nível:</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>1: plain words, at your speed</source>
        <translation>1: palavras simples, na sua velocidade</translation>
    </message>
    <message>
        <source>2: abbreviations, near your speed, fading</source>
        <translation>2: abreviaturas, perto da sua velocidade, com QSB</translation>
    </message>
    <message>
        <source>3: more of both, and a second station calling</source>
        <translation>3: mais das duas coisas, e uma segunda estação chamando</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>&amp;Velocidade:</translation>
    </message>
    <message>
        <source>Your speed in words per minute</source>
        <translation>Sua velocidade em palavras por minuto</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> PPM</translation>
    </message>
    <message>
        <source>Ke&amp;yer:</source>
        <translation>&amp;Keyer:</translation>
    </message>
    <message>
        <source>Keyer</source>
        <translation>Keyer</translation>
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
        <translation>In&amp;verter paddles</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Inverter paddles</translation>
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
        <translation>C&amp;onferir</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>QSO status</source>
        <translation>Estado do QSO</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . / (with the focus anywhere but in a text box)</source>
        <translation>Manipulador vertical: Espaço ou Ctrl esquerdo · Paddles: Ctrl esquerdo/direito, [ ], . / (com o foco em qualquer lugar menos numa caixa de texto)</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>Teclas que manipulam</translation>
    </message>
    <message>
        <source>Your &amp;over:</source>
        <translation>Seu câm&amp;bio:</translation>
    </message>
    <message>
        <source>Your over, keyed by the program on Enter</source>
        <translation>Seu câmbio, manipulado pelo programa ao teclar Enter</translation>
    </message>
    <message>
        <source>Se&amp;nd</source>
        <translation>&amp;Transmitir</translation>
    </message>
    <message>
        <source>Send your over</source>
        <translation>Transmitir seu câmbio</translation>
    </message>
    <message>
        <source>&amp;Copy:</source>
        <translation>&amp;Cópia:</translation>
    </message>
    <message>
        <source>Your copy of what you hear</source>
        <translation>Sua cópia do que você ouve</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <source>Number or park</source>
        <translation>Número ou parque</translation>
    </message>
    <message>
        <source>&amp;Partner:</source>
        <translation>Co&amp;rrespondente:</translation>
    </message>
    <message>
        <source>Partner&apos;s call</source>
        <translation>Indicativo do correspondente</translation>
    </message>
    <message>
        <source>Partner&apos;s RST</source>
        <translation>RST do correspondente</translation>
    </message>
    <message>
        <source>Partner&apos;s name</source>
        <translation>Nome do correspondente</translation>
    </message>
    <message>
        <source>Partner&apos;s QTH</source>
        <translation>QTH do correspondente</translation>
    </message>
    <message>
        <source>Partner&apos;s number or park</source>
        <translation>Número ou parque do correspondente</translation>
    </message>
    <message>
        <source>Second stat&amp;ion:</source>
        <translation>Segunda estaç&amp;ão:</translation>
    </message>
    <message>
        <source>Second station&apos;s call</source>
        <translation>Indicativo da segunda estação</translation>
    </message>
    <message>
        <source>Second station&apos;s RST</source>
        <translation>RST da segunda estação</translation>
    </message>
    <message>
        <source>Second station&apos;s name</source>
        <translation>Nome da segunda estação</translation>
    </message>
    <message>
        <source>Second station&apos;s QTH</source>
        <translation>QTH da segunda estação</translation>
    </message>
    <message>
        <source>Second station&apos;s number or park</source>
        <translation>Número ou parque da segunda estação</translation>
    </message>
    <message>
        <source>RST s&amp;ent:</source>
        <translation>RST tr&amp;ansmitido:</translation>
    </message>
    <message>
        <source>RST you sent</source>
        <translation>RST que você transmitiu</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>Res&amp;ultado:</translation>
    </message>
    <message>
        <source>Result of the QSO</source>
        <translation>Resultado do QSO</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the QSO data…</source>
        <translation>Lendo os dados de QSO…</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Sua vez.</translation>
    </message>
    <message>
        <source>No QSO can be made: the QSO data could not be read (%1).</source>
        <translation>Nenhum QSO pode ser feito: não foi possível ler os dados de QSO (%1).</translation>
    </message>
    <message>
        <source>Some of the QSO data was left out: %1.</source>
        <translation>Parte dos dados de QSO ficou de fora: %1.</translation>
    </message>
    <message>
        <source>Choose a kind of QSO and press Start.</source>
        <translation>Escolha um tipo de QSO e clique em Iniciar.</translation>
    </message>
    <message>
        <source>&amp;First station:</source>
        <translation>Primeira estaç&amp;ão:</translation>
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
        <translation>Escute: o correspondente chama CQ. Responda com o indicativo dele e o seu, pelo manipulador ou em Seu câmbio.</translation>
    </message>
    <message>
        <source>Call CQ, by key or typed under Your over.</source>
        <translation>Chame CQ, pelo manipulador ou digitando em Seu câmbio.</translation>
    </message>
    <message>
        <source>Copy the QSO: write what you hear under Copy, and the log of both stations.</source>
        <translation>Copie o QSO: escreva o que ouvir em Cópia, e o log das duas estações.</translation>
    </message>
    <message>
        <source>The QSO is over. Fill in the log and your copy, then Check.</source>
        <translation>O QSO terminou. Preencha o log e sua cópia, depois Conferir.</translation>
    </message>
    <message>
        <source>The partner is sending.</source>
        <translation>O correspondente está transmitindo.</translation>
    </message>
    <message>
        <source>Stopped. Fill in the log and your copy, then Check.</source>
        <translation>Parado. Preencha o log e sua cópia, depois Conferir.</translation>
    </message>
</context>
<context>
    <name>RecognitionWindow</name>
    <message>
        <source>Recognition</source>
        <translation>Reconhecimento</translation>
    </message>
    <message>
        <source>Answer &amp;window:</source>
        <translation>&amp;Janela de resposta:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Answer window</source>
        <translation>Janela de resposta</translation>
    </message>
    <message>
        <source>Seconds from the end of a character within which its key counts as in time</source>
        <translation>Segundos a partir do fim de um caractere dentro dos quais sua tecla conta como a tempo</translation>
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
        <translation>Começa a tocar caracteres; digite cada um assim que o reconhecer</translation>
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
        <translation>Para e mostra o resultado</translation>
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
        <source>Writes the last run&apos;s characters to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Grava os caracteres da última rodada num arquivo de som ou MIDI, com um gabarito em texto ao lado</translation>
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
        <translation>Digite o caractere que ouviu; não precisa de Enter</translation>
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
        <source>Per character, slowest first: the share answered in time and the median reaction time</source>
        <translation>Por caractere, o mais lento primeiro: a parte respondida a tempo e a mediana do tempo de reação</translation>
    </message>
    <message>
        <source>No characters are unlocked yet.</source>
        <translation>Nenhum caractere foi liberado ainda.</translation>
    </message>
    <message>
        <source>It was %1: type %1 to go on.</source>
        <translation>Era %1: digite %1 para continuar.</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Nenhuma resposta ainda.</translation>
    </message>
    <message>
        <source>Per character, slowest first:</source>
        <translation>Por caractere, o mais lento primeiro:</translation>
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
        <translation>%1: %2% a tempo (%3 de %4), nenhuma tecla</translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), median %5 ms</source>
        <extracomment>as above, and %5 the median reaction time in milliseconds</extracomment>
        <translation>%1: %2% a tempo (%3 de %4), mediana %5 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n in time.</source>
        <extracomment>%1 of the answers came in time</extracomment>
        <translation>
            <numerusform>%1 de %n a tempo.</numerusform>
            <numerusform>%1 de %n a tempo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendingWindow</name>
    <message>
        <source>Sending</source>
        <translation>Transmissão</translation>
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
        <translation>&amp;Velocidade:</translation>
    </message>
    <message>
        <source>Keyer speed in words per minute</source>
        <translation>Velocidade do keyer em palavras por minuto</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> PPM</translation>
    </message>
    <message>
        <source>&amp;Reverse paddles</source>
        <translation>Inverter &amp;paddles</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>Inverter paddles</translation>
    </message>
    <message>
        <source>&amp;MIDI input:</source>
        <translation>Entrada MI&amp;DI:</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>Entrada MIDI</translation>
    </message>
    <message>
        <source>MIDI input status</source>
        <translation>Estado da entrada MIDI</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>Te&amp;xto:</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>Texto a transmitir</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . /</source>
        <translation>Manipulador vertical: Espaço ou Ctrl esquerdo · Paddles: Ctrl esquerdo/direito, [ ], . /</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>Teclas que manipulam</translation>
    </message>
    <message>
        <source>MIDI notes that key</source>
        <translation>Notas MIDI que manipulam</translation>
    </message>
    <message>
        <source>&amp;New groups</source>
        <translation>&amp;Novos grupos</translation>
    </message>
    <message>
        <source>New groups</source>
        <translation>Novos grupos</translation>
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
        <translation>&amp;Conferir</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Conferir</translation>
    </message>
    <message>
        <source>Decoded text</source>
        <translation>Texto decodificado</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>Nota de manipulação</translation>
    </message>
    <message>
        <source>Fist report</source>
        <translation>Relatório de manipulação</translation>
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
        <translation>Imagem do que foi manipulado</translation>
    </message>
    <message>
        <source>MIDI key adapter: note %1 keys the tone itself; notes %2 and %3 (or %4 and %5) are the dit and dah paddles; Note On and Note Off on any channel.</source>
        <extracomment>The MIDI notes a key adapter sends, from the adapters&apos; one table.</extracomment>
        <translation>Adaptador MIDI de manipulador: a nota %1 manipula o próprio tom; as notas %2 e %3 (ou %4 e %5) são os paddles de ponto e de traço; Note On e Note Off em qualquer canal.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Nothing was keyed, so there is nothing to check.</source>
        <translation>Nada foi manipulado, então não há nada a conferir.</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>Nota de manipulação %1 de 100</translation>
    </message>
    <message>
        <source>Least even: %1</source>
        <translation>Menos regulares: %1</translation>
    </message>
    <message>
        <source>Each mark and space keyed as a bar, the ideal timing beneath; the least even are red and flagged. %1</source>
        <translation>Cada marca e espaço manipulado como uma barra, o tempo ideal embaixo; os menos regulares ficam em vermelho e marcados. %1</translation>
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
        <translation>O Tonewick não consegue salvar suas configurações em %1: %2. O que você mudar continua valendo até o Tonewick fechar, e é salvo assim que o arquivo puder ser gravado.</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>uma pasta tem esse nome</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>o arquivo não pode ser gravado</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>&amp;Altura:</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Altura</translation>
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
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Synthesizer &amp;level:</source>
        <translation>&amp;Nível do sintetizador:</translation>
    </message>
    <message>
        <source>Built-in synthesizer level</source>
        <translation>Nível do sintetizador embutido</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>&amp;Effective speed (Farnsworth):</source>
        <translation>Velocidade &amp;efetiva (Farnsworth):</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>Velocidade efetiva (Farnsworth)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligada</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> PPM</translation>
    </message>
    <message>
        <source>&amp;Tone pitch:</source>
        <translation>Frequência do &amp;tom:</translation>
    </message>
    <message>
        <source>Click-free tone pitch</source>
        <translation>Frequência do tom sem cliques</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Rise ti&amp;me:</source>
        <translation>Tem&amp;po de subida:</translation>
    </message>
    <message>
        <source>Click-free tone rise time</source>
        <translation>Tempo de subida do tom sem cliques</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Band conditions</source>
        <translation>Condições da banda</translation>
    </message>
    <message>
        <source>&amp;Noise</source>
        <translation>&amp;Ruído</translation>
    </message>
    <message>
        <source>Band noise</source>
        <translation>Ruído da banda</translation>
    </message>
    <message>
        <source>Signal to noise and the receiver filter shape the noise</source>
        <translation>A relação sinal/ruído e o filtro do receptor dão forma ao ruído</translation>
    </message>
    <message>
        <source>Si&amp;gnal to noise:</source>
        <translation>Relação sinal/r&amp;uído:</translation>
    </message>
    <message>
        <source>Signal-to-noise ratio in 500 Hz</source>
        <translation>Relação sinal/ruído em 500 Hz</translation>
    </message>
    <message>
        <source>Receiver &amp;filter:</source>
        <translation>Filtro do re&amp;ceptor:</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth</source>
        <translation>Largura de banda do filtro do receptor</translation>
    </message>
    <message>
        <source>Fa&amp;ding (QSB):</source>
        <translation>&amp;Desvanecimento (QSB):</translation>
    </message>
    <message>
        <source>Fading</source>
        <translation>Desvanecimento</translation>
    </message>
    <message>
        <source>&amp;Static (QRN):</source>
        <translation>E&amp;stática (QRN):</translation>
    </message>
    <message>
        <source>Static crashes</source>
        <translation>Estática</translation>
    </message>
    <message>
        <source>Other stations (&amp;QRM):</source>
        <translation>Outras estações (&amp;QRM):</translation>
    </message>
    <message>
        <source>Other stations</source>
        <translation>Outras estações</translation>
    </message>
    <message>
        <source>P&amp;review</source>
        <translation>&amp;Ouvir amostra</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ouvir amostra</translation>
    </message>
    <message>
        <source>Plays PARIS with the chosen sound at the current speed</source>
        <translation>Toca PARIS com o som escolhido na velocidade atual</translation>
    </message>
    <message>
        <source>Lang&amp;uage:</source>
        <translation>Lín&amp;gua:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Língua</translation>
    </message>
    <message>
        <source>The language of the windows, from the next start of Tonewick</source>
        <translation>O idioma das janelas, a partir da próxima vez que o Tonewick abrir</translation>
    </message>
    <message>
        <source>Takes effect when Tonewick starts again.</source>
        <translation>Vale a partir da próxima vez que o Tonewick abrir.</translation>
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
        <translation>O que a banda e as estações fazem enquanto você manipula</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Fala</translation>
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
        <translation>Ve&amp;locidade da fala:</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Velocidade da fala</translation>
    </message>
    <message>
        <source> words per minute</source>
        <translation> palavras por minuto</translation>
    </message>
    <message>
        <source>Speech v&amp;olume:</source>
        <translation>Volume da &amp;fala:</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Volume da fala</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Spell calls &amp;with:</source>
        <translation>Soletrar indicativos co&amp;m:</translation>
    </message>
    <message>
        <source>Spell calls and characters with</source>
        <translation>Soletrar indicativos e caracteres com</translation>
    </message>
    <message>
        <source>Say a&amp;bbreviations as their meaning (TNX: thanks)</source>
        <translation>Dizer as a&amp;breviaturas pelo significado (TNX: obrigado)</translation>
    </message>
    <message>
        <source>Sa&amp;y the answer in drills:</source>
        <translation>Dizer a resposta nos e&amp;xercícios:</translation>
    </message>
    <message>
        <source>Say the answer in drills</source>
        <translation>Dizer a resposta nos exercícios</translation>
    </message>
    <message>
        <source>In the Lessons, Sprint and Recognition windows</source>
        <translation>Nas janelas Lições, Sprint e Reconhecimento</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont; the package fluid-soundfont-gm provides one (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas. fluid-soundfont-gm is the name of a Debian package.</extracomment>
        <translation>O sintetizador embutido não encontrou nenhum soundfont General MIDI; o pacote fluid-soundfont-gm fornece um (procurados: %1). O Tonewick continua sem som.</translation>
    </message>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas</extracomment>
        <translation>O sintetizador embutido não encontrou nenhum soundfont General MIDI (procurados: %1). O Tonewick continua sem som.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1. Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file</extracomment>
        <translation>O sintetizador embutido não conseguiu carregar o soundfont %1. O Tonewick continua sem som.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1 (%2). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file; %2: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>O sintetizador embutido não conseguiu carregar o soundfont %1 (%2). O Tonewick continua sem som.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started. Tonewick goes on without sound.</source>
        <translation>Não foi possível iniciar o sintetizador embutido. O Tonewick continua sem som.</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started (%1). Tonewick goes on without sound.</source>
        <extracomment>%1: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>Não foi possível iniciar o sintetizador embutido (%1). O Tonewick continua sem som.</translation>
    </message>
    <message>
        <source>The built-in synthesizer has nothing to sound through: no sound server answered and no sound card could be opened (tried %1). Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;. Tonewick goes on without sound.</source>
        <extracomment>%1: the audio drivers tried (pulseaudio, alsa, ...), separated by commas. &quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>O sintetizador embutido não tem por onde soar: nenhum servidor de som respondeu e nenhuma placa de som pôde ser aberta (tentados: %1). Inicie o servidor de som (PulseAudio ou PipeWire) ou escolha uma porta MIDI em &quot;Configuração&quot; &gt; &quot;Dispositivo MIDI&quot;. O Tonewick continua sem som.</translation>
    </message>
    <message>
        <source>The built-in synthesizer is not open.</source>
        <translation>O sintetizador embutido não está aberto.</translation>
    </message>
    <message>
        <source>The built-in synthesizer does not take this MIDI message.</source>
        <translation>O sintetizador embutido não aceita esta mensagem MIDI.</translation>
    </message>
    <message>
        <source>The built-in synthesizer refused a MIDI message.</source>
        <translation>O sintetizador embutido recusou uma mensagem MIDI.</translation>
    </message>
    <message>
        <source>The built-in synthesizer&apos;s sound output has stopped taking notes.</source>
        <translation>A saída de som do sintetizador embutido parou de aceitar notas.</translation>
    </message>
    <message>
        <source>The sound server has gone away, so the built-in synthesizer is silent. It sounds again as soon as a sound server runs. Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;.</source>
        <extracomment>&quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>O servidor de som sumiu, por isso o sintetizador embutido está mudo. Ele volta a soar assim que um servidor de som estiver rodando. Inicie o servidor de som (PulseAudio ou PipeWire) ou escolha uma porta MIDI em &quot;Configuração&quot; &gt; &quot;Dispositivo MIDI&quot;.</translation>
    </message>
</context>
<context>
    <name>SpokenSetDialog</name>
    <message>
        <source>Export spoken set</source>
        <translation>Exportar conjunto falado</translation>
    </message>
    <message>
        <source>Each item is sent in Morse, then said, then sent again: a set to copy by ear, anywhere.</source>
        <translation>Cada item é transmitido em Morse, depois dito, depois transmitido de novo: um conjunto para copiar de ouvido, em qualquer lugar.</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Origem:</translation>
    </message>
    <message>
        <source>Source of the items</source>
        <translation>Origem dos itens</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Arquivo:</translation>
    </message>
    <message>
        <source>Text or list file</source>
        <translation>Arquivo de texto ou de lista</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Procurar o arquivo</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>&amp;Lição:</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lição</translation>
    </message>
    <message>
        <source>How ma&amp;ny:</source>
        <translation>&amp;Quantos:</translation>
    </message>
    <message>
        <source>How many words or callsigns</source>
        <translation>Quantas palavras ou indicativos</translation>
    </message>
    <message>
        <source>Character spee&amp;d:</source>
        <translation>Velocidade dos ca&amp;racteres:</translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation>Velocidade dos caracteres</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> PPM</translation>
    </message>
    <message>
        <source>Effecti&amp;ve speed:</source>
        <translation>Velocidade &amp;efetiva:</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>Velocidade efetiva (Farnsworth)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligada</translation>
    </message>
    <message>
        <source>Pa&amp;use around the voice:</source>
        <translation>Pa&amp;usa antes e depois da voz:</translation>
    </message>
    <message>
        <source>Pause around the voice</source>
        <translation>Pausa antes e depois da voz</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Gap between items:</source>
        <translation>&amp;Intervalo entre itens:</translation>
    </message>
    <message>
        <source>Gap between items</source>
        <translation>Intervalo entre itens</translation>
    </message>
    <message>
        <source>&amp;Morse sounds:</source>
        <translation>O &amp;Morse toca:</translation>
    </message>
    <message>
        <source>Times the Morse sounds</source>
        <translation>Vezes que o Morse toca</translation>
    </message>
    <message>
        <source>The first before the voice, the others after it</source>
        <translation>A primeira antes da voz, as outras depois</translation>
    </message>
    <message>
        <source> times</source>
        <translation> vezes</translation>
    </message>
    <message>
        <source>Voice sa&amp;ys it:</source>
        <translation>A &amp;voz diz:</translation>
    </message>
    <message>
        <source>Times the voice says it</source>
        <translation>Vezes que a voz diz</translation>
    </message>
    <message>
        <source>Fi&amp;xed pitch:</source>
        <translation>Altura &amp;fixa:</translation>
    </message>
    <message>
        <source>Fixed pitch</source>
        <translation>Altura fixa</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>&amp;Random pitch per item (500 to 900 Hz)</source>
        <translation>Al&amp;tura aleatória por item (500 a 900 Hz)</translation>
    </message>
    <message>
        <source>Cour&amp;tesy tone between items</source>
        <translation>Tom de corte&amp;sia entre itens</translation>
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
        <translation>&amp;O que é transmitido:</translation>
    </message>
    <message>
        <source>What is sent</source>
        <translation>O que é transmitido</translation>
    </message>
    <message>
        <source>Generated callsigns, callsigns from a list file, common English words, or abbreviations and Q codes</source>
        <translation>Indicativos gerados, indicativos de um arquivo de lista, palavras comuns em inglês, ou abreviaturas e códigos Q</translation>
    </message>
    <message>
        <source>List &amp;file...</source>
        <translation>Arquivo de &amp;lista...</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>Arquivo de lista</translation>
    </message>
    <message>
        <source>Chooses the file of callsigns, one a line</source>
        <translation>Escolhe o arquivo de indicativos, um por linha</translation>
    </message>
    <message>
        <source>Start s&amp;peed:</source>
        <translation>&amp;Velocidade inicial:</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> PPM</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>Velocidade inicial</translation>
    </message>
    <message>
        <source>Words per minute of the first item</source>
        <translation>Palavras por minuto do primeiro item</translation>
    </message>
    <message>
        <source>Fi&amp;xed speed</source>
        <translation>Velocidade &amp;fixa</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Velocidade fixa</translation>
    </message>
    <message>
        <source>Keeps the start speed for every item; such practice is kept apart from the best attempts</source>
        <translation>Mantém a velocidade inicial para todos os itens; esse treino fica separado das melhores tentativas</translation>
    </message>
    <message>
        <source>Different p&amp;itch per item</source>
        <translation>Altura &amp;diferente por item</translation>
    </message>
    <message>
        <source>Different pitch per item</source>
        <translation>Altura diferente por item</translation>
    </message>
    <message>
        <source>Sends each item up to seven semitones above or below the chosen pitch, as on a crowded band</source>
        <translation>Transmite cada item até sete semitons acima ou abaixo da altura escolhida, como numa banda lotada</translation>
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
        <translation>Inicia uma tentativa de 50 itens</translation>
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
        <translation>Transmite o item atual de novo; ele então vale metade</translation>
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
        <translation>Encerra a tentativa</translation>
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
        <source>Writes the last attempt&apos;s items to a sound or MIDI file, with a text answer key beside it</source>
        <translation>Grava os itens da última tentativa num arquivo de som ou MIDI, com um gabarito em texto ao lado</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>Respos&amp;ta:</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Type what you heard and press Enter</source>
        <translation>Digite o que ouviu e tecle Enter</translation>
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
        <translation>Cada item: o que foi transmitido, o que foi digitado com as diferenças marcadas, sua velocidade e pontos; o total e as melhores tentativas</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>Indicativos gerados</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>Indicativos de um arquivo de lista</translation>
    </message>
    <message>
        <source>Common English words</source>
        <translation>Palavras comuns em inglês</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>Abreviaturas e códigos Q</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Lista de indicativos</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>Listas de indicativos (*.txt *.scp);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Item %1 of %2 · %3 WPM · %4 points</source>
        <extracomment>%1 is the item&apos;s number, %2 how many there are, %3 its speed, %4 the points so far</extracomment>
        <translation>Item %1 de %2 · %3 PPM · %4 pontos</translation>
    </message>
    <message>
        <source>Sent</source>
        <extracomment>the headers of the table of answers: the item sent, what was typed, its speed, its points</extracomment>
        <translation>Transmitido</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Digitado</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best attempts&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Melhores tentativas&lt;/b&gt; (%1)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;nenhuma ainda&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 · %2 points · up to %3 WPM</source>
        <extracomment>a best sprint: %1 when it was, %2 its points, %3 its top speed</extracomment>
        <translation>%1 · %2 pontos · até %3 PPM</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Total: %1 pontos&lt;/b&gt;, maior velocidade %2 PPM&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM (practice: not among the best)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Total: %1 pontos&lt;/b&gt;, maior velocidade %2 PPM (treino: fora das melhores)&lt;/p&gt;</translation>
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
        <translation>Software livre para radioamadorismo</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>The text file to play, as Load File chose it</source>
        <translation>O arquivo de texto a tocar, como Carregar arquivo o escolheu</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>Ler arquivo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Read Blaster</source>
        <translation>Ler Blaster</translation>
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
        <translation>VELOCIDADE</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Tick length in milliseconds: left is faster, right slower</source>
        <translation>Duração do tique em milissegundos: à esquerda mais rápido, à direita mais lento</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Sound_Device</source>
        <translation>&amp;Dispositivo de som</translation>
    </message>
    <message>
        <source>&amp;Trainning</source>
        <translation>&amp;Treinamento</translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation>&amp;Configuração</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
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
        <translation>Te&amp;clado</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lições</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Progresso</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>&amp;Transmissão</translation>
    </message>
    <message>
        <source>Spr&amp;int</source>
        <translation>Spr&amp;int</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>&amp;Reconhecimento</translation>
    </message>
    <message>
        <source>MIDI-Device</source>
        <translation>Dispositivo MIDI</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configurações...</translation>
    </message>
    <message>
        <source>&amp;About Tonewick 2</source>
        <translation>&amp;Sobre o Tonewick 2</translation>
    </message>
    <message>
        <source>Ac&amp;knowledges</source>
        <translation>A&amp;gradecimentos</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Carregar arquivo</translation>
    </message>
    <message>
        <source>the loaded file %1</source>
        <translation>o arquivo carregado %1</translation>
    </message>
    <message>
        <source>the Morse heard last</source>
        <translation>o último Morse ouvido</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Acknowledges</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>There is nothing to export yet: open a text file or play a drill first</source>
        <translation>Ainda não há nada para exportar: abra um arquivo de texto ou toque um exercício primeiro</translation>
    </message>
    <message>
        <source>Export s&amp;poken set...</source>
        <translation>Exportar conjunto &amp;falado...</translation>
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
        <translation>Carregar arquivo</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Enter opens the folder chosen</source>
        <translation>Enter abre a pasta escolhida</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Enter loads the file chosen</source>
        <translation>Enter carrega o arquivo escolhido</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Enter loads the file named</source>
        <translation>Enter carrega o arquivo indicado</translation>
    </message>
    <message>
        <source>Text Files|*.txt|All files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its masks, parted by &quot;|&quot;: translate the descriptions, keep the masks and every &quot;|&quot;</extracomment>
        <translation>Arquivos de texto|*.txt|Todos os arquivos (*.*)|*.*</translation>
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
        <translation>Digite para ouvir</translation>
    </message>
    <message>
        <source>Every letter, digit and mark typed here sounds its code</source>
        <translation>Cada letra, dígito e sinal digitado aqui soa em código</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Simbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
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
        <translation>Gerar nova sequência</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Write here the sequence you heard: </source>
        <translation>Escreva aqui a sequência que ouviu </translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>Sua cópia</translation>
    </message>
    <message>
        <source>Write the sequence you heard, then press Verify</source>
        <translation>Escreva a sequência que ouviu e clique em Verificar</translation>
    </message>
    <message>
        <source>and press Verify. </source>
        <extracomment>The second line of the instruction over the answer box, after &quot;Write here the sequence you heard&quot;</extracomment>
        <translation>e clique em Verificar. </translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>If you already can&apos;t</source>
        <extracomment>Lines of one sentence beside the Show button, each a label of its own: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>Se você ainda não</translation>
    </message>
    <message>
        <source>discover the sequence</source>
        <extracomment>The second line of the sentence beside the Show button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>descobriu a sequência,</translation>
    </message>
    <message>
        <source>press this button : </source>
        <extracomment>The last line of the sentence beside the Show button, before the button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>clique neste botão : </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>The sequence</source>
        <translation>A sequência</translation>
    </message>
    <message>
        <source>Weak characters more often</source>
        <translation>Caracteres fracos mais vezes</translation>
    </message>
    <message>
        <source>Draws each character in proportion to how often it was missed or confused in its recent checks</source>
        <translation>Sorteia cada caractere na proporção de quantas vezes ele faltou ou foi confundido nas conferências recentes</translation>
    </message>
    <message>
        <source>Your copy checked</source>
        <translation>Sua cópia conferida</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the verdict when the copy is the sequence</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errado</translation>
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
        <translation>Exportando %1 para %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::FileLoadProgress</name>
    <message>
        <source>Loading %1</source>
        <translation>Carregando %1</translation>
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
        <translation>Imagem do que foi manipulado</translation>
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
        <translation>Em uso: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Looking for sound outputs…</source>
        <translation>Procurando saídas de som…</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <translation>%1 (em uso)</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SettingsDialog</name>
    <message>
        <source>A MIDI port plays now: Tone pitch, Rise time and the band conditions sound through the built-in synthesizer only (Config &gt; MIDI-Device).</source>
        <translation>Uma porta MIDI está tocando: Frequência do tom, Tempo de subida e as condições da banda só soam pelo sintetizador embutido (Configuração &gt; Dispositivo MIDI).</translation>
    </message>
    <message>
        <source>The click-free tone sounds at Tone pitch; Pitch is the other instruments&apos; MIDI note.</source>
        <translation>O tom sem cliques soa na Frequência do tom; Altura é a nota MIDI dos outros instrumentos.</translation>
    </message>
    <message>
        <source>Tone pitch and Rise time shape the click-free tone, the first instrument.</source>
        <translation>Frequência do tom e Tempo de subida dão forma ao tom sem cliques, o primeiro instrumento.</translation>
    </message>
    <message>
        <source>The ratio and the filter below shape it.</source>
        <translation>A relação e o filtro abaixo lhe dão forma.</translation>
    </message>
    <message>
        <source>The ratio and the filter need noise.</source>
        <translation>A relação e o filtro precisam de ruído.</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Slow (about 0.1 Hz)</source>
        <translation>Lento (cerca de 0,1 Hz)</translation>
    </message>
    <message>
        <source>Fast (about 1 Hz)</source>
        <translation>Rápido (cerca de 1 Hz)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Sine, click-free</source>
        <translation>Senoidal, sem cliques</translation>
    </message>
    <message>
        <source>Sine, click-free (built-in synthesizer only)</source>
        <translation>Senoidal, sem cliques (só no sintetizador embutido)</translation>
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
        <translation>Caracteres a %1 PPM. Uma velocidade efetiva mais lenta põe silêncio entre caracteres e palavras.</translation>
    </message>
    <message>
        <source>As on the desktop (%1)</source>
        <extracomment>the first choice of language: the desktop&apos;s, whose own name is %1</extracomment>
        <translation>Como no sistema (%1)</translation>
    </message>
    <message>
        <source>Mute the receiver</source>
        <translation>Silenciar o receptor</translation>
    </message>
    <message>
        <source>Receiver 20 dB down</source>
        <translation>Receptor 20 dB abaixo</translation>
    </message>
    <message>
        <source>ITU spelling words (Kilo, One, Alpha)</source>
        <translation>Palavras do alfabeto fonético ITU (Kilo, One, Alpha)</translation>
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
        <translation>Só depois de um erro</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Looking for the installed voices…</source>
        <translation>Procurando as vozes instaladas…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>a voice&apos;s name and its language: &quot;English (Great Britain) · en-gb&quot;</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (não instalada)</translation>
    </message>
    <message>
        <source>Speech cannot start: %1. The package espeak-ng-data holds the voices.</source>
        <translation>A fala não pode começar: %1. O pacote espeak-ng-data contém as vozes.</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>nenhuma voz está instalada</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed any more: choose another.</source>
        <translation>A voz &quot;%1&quot; não está mais instalada: escolha outra.</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <extracomment>the voice in use, by its identifier (&quot;en&quot;), while the installed voices are looked for</extracomment>
        <translation>%1 (em uso)</translation>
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
        <translation>Dito pela voz &quot;%1&quot; a %2 palavras por minuto (Configuração, Configurações, Fala).</translation>
    </message>
    <message>
        <source> time</source>
        <translation> vez</translation>
    </message>
    <message>
        <source> times</source>
        <translation> vezes</translation>
    </message>
    <message>
        <source>Words of a text file</source>
        <translation>Palavras de um arquivo de texto</translation>
    </message>
    <message>
        <source>Characters of a lesson</source>
        <translation>Caracteres de uma lição</translation>
    </message>
    <message>
        <source>Common words of a lesson</source>
        <translation>Palavras comuns de uma lição</translation>
    </message>
    <message>
        <source>Callsigns, generated</source>
        <translation>Indicativos gerados</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>Indicativos de um arquivo de lista</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>Abreviaturas e códigos Q</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>Lista de indicativos</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Arquivo de texto</translation>
    </message>
    <message>
        <source>Text files (*.txt *.scp);;All files (*)</source>
        <translation>Arquivos de texto (*.txt *.scp);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Choose the file first (Browse...).</source>
        <translation>Escolha primeiro o arquivo (Procurar...).</translation>
    </message>
</context>
<context>
    <name>tonewick::playback::TonePlayer</name>
    <message>
        <source>The sound output &quot;%1&quot; is not there any more; Tonewick uses &quot;%2&quot; instead</source>
        <translation>A saída de som &quot;%1&quot; não existe mais; o Tonewick usa &quot;%2&quot; no lugar</translation>
    </message>
</context>
<context>
    <name>tonewick::speech::SpokenAnswers</name>
    <message>
        <source>The answer cannot be heard: %1</source>
        <translation>Não é possível ouvir a resposta: %1</translation>
    </message>
</context>
</TS>
