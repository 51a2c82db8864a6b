<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>About</name>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;A Morse code trainer for amateur-radio operators.&lt;/p&gt;&lt;p&gt;Sound output in use: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;バージョン %2&lt;/p&gt;&lt;p&gt;アマチュア無線家のためのモールス符号トレーナー。&lt;/p&gt;&lt;p&gt;使用中のサウンド出力: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is built on these free libraries:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2: the windows. GNU Lesser General Public License v3.0 (LGPL-3.0).&lt;/li&gt;&lt;li&gt;RtMidi %3: the MIDI ports. The RtMidi licence (MIT-style).&lt;/li&gt;&lt;li&gt;FluidSynth %4: the built-in synthesizer. GNU Lesser General Public License v2.1 (LGPL-2.1).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;%1 は次のフリーライブラリを使っています:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2: ウィンドウ。GNU Lesser General Public License v3.0 (LGPL-3.0)。&lt;/li&gt;&lt;li&gt;RtMidi %3: MIDI ポート。RtMidi ライセンス (MIT 型)。&lt;/li&gt;&lt;li&gt;FluidSynth %4: 内蔵シンセサイザー。GNU Lesser General Public License v2.1 (LGPL-2.1)。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>0 (off) or a number from %1 to %2</source>
        <extracomment>what --effective takes, after &quot;--effective must be&quot;</extracomment>
        <translation>0 (オフ) または %1 から %2 までの数</translation>
    </message>
    <message>
        <source>Write FILE as Morse code to OUT and exit. The type follows OUT&apos;s extension: .wav, .flac, .ogg, .mp3, .opus (audio) or .mid (MIDI).</source>
        <translation>FILE をモールス符号にして OUT に書き出し、終了します。形式は OUT の拡張子で決まります: .wav、.flac、.ogg、.mp3、.opus (音声) または .mid (MIDI)。</translation>
    </message>
    <message>
        <source>OUT</source>
        <extracomment>the name the help gives the file --export writes</extracomment>
        <translation>OUT</translation>
    </message>
    <message>
        <source>Tick length in ms, %1 to %2 (a dit is two ticks).</source>
        <translation>ティックの長さ (ms)、%1 から %2 (短点は 2 ティック)。</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>the value of --tick, in milliseconds</extracomment>
        <translation>MS</translation>
    </message>
    <message>
        <source>Character speed in words per minute, %1 to %2 (instead of --tick).</source>
        <translation>文字速度 (WPM)、%1 から %2 (--tick の代わりに)。</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>the value of --wpm, a number</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Effective speed in words per minute with longer gaps, %1 to %2; 0 is off.</source>
        <translation>間隔を長くした実効速度 (WPM)、%1 から %2。0 はオフ。</translation>
    </message>
    <message>
        <source>WPM</source>
        <extracomment>the value of --effective, in words per minute</extracomment>
        <translation>WPM</translation>
    </message>
    <message>
        <source>MIDI note of the tone, %1 to %2 (60 is middle C).</source>
        <translation>トーンの MIDI ノート、%1 から %2 (60 が中央のド)。</translation>
    </message>
    <message>
        <source>NOTE</source>
        <extracomment>the value of --pitch, a MIDI note number</extracomment>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>General MIDI program, %1 to %2 (81 is Lead 1, square).</source>
        <extracomment>&quot;Lead 1, square&quot; is the instrument&apos;s General MIDI name, which synthesizers show in English</extracomment>
        <translation>General MIDI のプログラム、%1 から %2 (81 は Lead 1, square)。</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <extracomment>the value of --instrument, a General MIDI program number</extracomment>
        <translation>PROGRAM</translation>
    </message>
    <message>
        <source>List the sound outputs and exit.</source>
        <translation>サウンド出力を一覧表示して終了します。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>the name the help gives the file to open; &quot;FILE&quot; in the texts above is the same</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>A text file.</source>
        <translation>テキストファイル。</translation>
    </message>
    <message>
        <source>--%1 must be %2</source>
        <extracomment>%1 is the option&apos;s name, %2 what it takes (&quot;a number from 12 to 120&quot;)</extracomment>
        <translation>--%1 は %2 でなければなりません</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 は %2 から %3 までの整数でなければなりません</translation>
    </message>
    <message>
        <source>--export needs the text FILE to read</source>
        <translation>--export には読み込むテキスト FILE が必要です</translation>
    </message>
    <message>
        <source>only one FILE can be exported at a time</source>
        <translation>一度にエクスポートできる FILE は 1 つだけです</translation>
    </message>
    <message>
        <source>--tick and --wpm cannot be given together</source>
        <translation>--tick と --wpm は同時に指定できません</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>%1 から %2 までの数</translation>
    </message>
    <message>
        <source>--%1 only goes with --export</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 は --export と一緒にのみ使えます</translation>
    </message>
    <message>
        <source>only one FILE can be opened</source>
        <translation>開ける FILE は 1 つだけです</translation>
    </message>
    <message>
        <source>--%1 must be %2 or %3</source>
        <extracomment>%1 is the option&apos;s name, %2 and %3 the words it takes, typed as they stand</extracomment>
        <translation>--%1 は %2 または %3 でなければなりません</translation>
    </message>
    <message>
        <source>--%1 must be one of %2</source>
        <extracomment>%1 is the option&apos;s name, %2 the bandwidths it takes (&quot;250, 500, 2400&quot;)</extracomment>
        <translation>--%1 は %2 のいずれかでなければなりません</translation>
    </message>
    <message>
        <source>The click-free sine tone at HZ, %1 to %2 (instead of the instrument).</source>
        <extracomment>HZ is the name the help gives the option&apos;s value</extracomment>
        <translation>HZ のクリックのない正弦波トーン、%1 から %2 (楽器の代わりに)。</translation>
    </message>
    <message>
        <source>HZ</source>
        <extracomment>the value of --tone and --filter, in hertz</extracomment>
        <translation>HZ</translation>
    </message>
    <message>
        <source>Rise and fall time of the click-free tone in ms, %1 to %2.</source>
        <translation>クリックのないトーンの立ち上がり・立ち下がり時間 (ms)、%1 から %2。</translation>
    </message>
    <message>
        <source>Band noise at this signal-to-noise ratio in dB (noise counted in 500 Hz), %1 to %2.</source>
        <translation>この S/N 比 (dB、ノイズは 500 Hz 幅で計算) のバンドノイズ、%1 から %2。</translation>
    </message>
    <message>
        <source>DB</source>
        <extracomment>the value of --snr, in decibels</extracomment>
        <translation>DB</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth in Hz: %1.</source>
        <translation>受信フィルターの帯域幅 (Hz): %1。</translation>
    </message>
    <message>
        <source>Fading: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>フェージング: %1 または %2。</translation>
    </message>
    <message>
        <source>RATE</source>
        <extracomment>the value of --qsb, how fast the signal fades</extracomment>
        <translation>RATE</translation>
    </message>
    <message>
        <source>Static crashes: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>空電: %1 または %2。</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>the value of --qrn and --qrm, how much of it there is</extracomment>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>Other stations: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>他局: %1 または %2。</translation>
    </message>
    <message>
        <source>Seed of the band&apos;s random draws: the same seed gives the same sound.</source>
        <translation>バンドの乱数のシード: 同じシードなら同じ音になります。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is the file named on the command line, %2 why it cannot be read</extracomment>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Exporting %1: %2%</source>
        <extracomment>a line that counts up while the command line exports: %1 is the file written, %2 how much of it is done, in per cent</extracomment>
        <translation>%1 をエクスポート中: %2%</translation>
    </message>
    <message>
        <source>Tonewick, a Morse code trainer. Starts with FILE loaded; with --export, writes the Morse code of FILE (or a spoken set, with --spoken or --spoken-set) to OUT and exits, without a window.</source>
        <extracomment>FILE and OUT are the names the help gives the arguments</extracomment>
        <translation>Tonewick、モールス符号トレーナー。FILE を読み込んで起動します。--export を付けると、FILE のモールス符号 (--spoken または --spoken-set では音声セット) を OUT に書き出し、ウィンドウを開かずに終了します。</translation>
    </message>
    <message>
        <source>--%1 must be a number of seconds from %2 to %3</source>
        <extracomment>%1: the option; %2 and %3: the range in seconds</extracomment>
        <translation>--%1 は %2 から %3 までの秒数でなければなりません</translation>
    </message>
    <message>
        <source>--speed must be CHARACTERS or CHARACTERS/EFFECTIVE in WPM, characters from %1 to %2, effective from %3 up to the characters&apos; speed (&quot;25/10&quot;)</source>
        <extracomment>CHARACTERS and EFFECTIVE name the two speeds as the help does; %1 to %2: the range of the character speed; %3: the lowest effective speed</extracomment>
        <translation>--speed は WPM で CHARACTERS または CHARACTERS/EFFECTIVE の形でなければなりません。文字速度は %1 から %2、実効速度は %3 から文字速度未満です (「25/10」)</translation>
    </message>
    <message>
        <source>a spoken set takes either --spoken TEXTFILE or --spoken-set lesson|words|calls|abbreviations</source>
        <extracomment>TEXTFILE and lesson|words|calls|abbreviations as the help gives them</extracomment>
        <translation>音声セットには --spoken TEXTFILE か --spoken-set lesson|words|calls|abbreviations のどちらかを指定します</translation>
    </message>
    <message>
        <source>--spoken-set must be lesson, words, calls or abbreviations</source>
        <extracomment>lesson, words, calls and abbreviations are the values, as typed</extracomment>
        <translation>--spoken-set は lesson、words、calls、abbreviations のいずれかでなければなりません</translation>
    </message>
    <message>
        <source>--spoken-set %1 needs --lesson N (1 to %2)</source>
        <extracomment>%1: the value given to --spoken-set (lesson or words); %2: the last lesson</extracomment>
        <translation>--spoken-set %1 には --lesson N (1 から %2) が必要です</translation>
    </message>
    <message>
        <source>--lesson goes with --spoken-set lesson or words</source>
        <translation>--lesson は --spoken-set lesson または words と一緒にのみ使えます</translation>
    </message>
    <message>
        <source>--list goes with --spoken-set calls</source>
        <translation>--list は --spoken-set calls と一緒にのみ使えます</translation>
    </message>
    <message>
        <source>--count goes with --spoken-set words or calls</source>
        <translation>--count は --spoken-set words または calls と一緒にのみ使えます</translation>
    </message>
    <message>
        <source>--speed and --%1 cannot be given together</source>
        <translation>--speed と --%1 は同時に指定できません</translation>
    </message>
    <message>
        <source>--random-pitch and --tone cannot be given together</source>
        <translation>--random-pitch と --tone は同時に指定できません</translation>
    </message>
    <message>
        <source>--spelling must be itu or letters</source>
        <extracomment>itu and letters are the values, as typed</extracomment>
        <translation>--spelling は itu または letters でなければなりません</translation>
    </message>
    <message>
        <source>--%1 does not go with a spoken set, whose Morse is a sine: --tone HZ sets its pitch</source>
        <extracomment>HZ names the argument of --tone as the help does</extracomment>
        <translation>--%1 は音声セットには使えません。音声セットのモールスは正弦波で、その周波数は --tone HZ で決めます</translation>
    </message>
    <message>
        <source>a spoken set takes no FILE: --spoken names its text file</source>
        <extracomment>FILE names the argument as the help does</extracomment>
        <translation>音声セットは FILE を取りません: テキストファイルは --spoken で指定します</translation>
    </message>
    <message>
        <source>With --export: a spoken set of TEXTFILE&apos;s words, each sent in Morse, then said, then sent again.</source>
        <translation>--export と一緒に: TEXTFILE の単語の音声セット。各単語をモールスで送り、読み上げ、もう一度送ります。</translation>
    </message>
    <message>
        <source>TEXTFILE</source>
        <extracomment>the name the help gives the argument of --spoken</extracomment>
        <translation>TEXTFILE</translation>
    </message>
    <message>
        <source>With --export: a spoken set of a lesson&apos;s characters (lesson), common words of a lesson (words), callsigns (calls) or the abbreviations and Q codes with their meanings (abbreviations).</source>
        <extracomment>lesson, words, calls and abbreviations are the values --spoken-set takes, as typed</extracomment>
        <translation>--export と一緒に: レッスンの文字 (lesson)、レッスンのよく使う単語 (words)、コールサイン (calls)、または略語と Q 符号とその意味 (abbreviations) の音声セット。</translation>
    </message>
    <message>
        <source>KIND</source>
        <extracomment>the name the help gives the argument of --spoken-set</extracomment>
        <translation>KIND</translation>
    </message>
    <message>
        <source>The lesson of --spoken-set lesson or words, 1 to %1.</source>
        <extracomment>lesson and words are values of --spoken-set, as typed; %1: the last lesson</extracomment>
        <translation>--spoken-set lesson または words のレッスン、1 から %1。</translation>
    </message>
    <message>
        <source>The callsigns of --spoken-set calls from a list file, one a line (generated ones without it).</source>
        <translation>--spoken-set calls のコールサインをリストファイルから、1 行に 1 つ (指定しなければ生成します)。</translation>
    </message>
    <message>
        <source>How many words or callsigns, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the count when none is given</extracomment>
        <translation>単語またはコールサインの数、%1 から %2 (初期値 %3)。</translation>
    </message>
    <message>
        <source>A spoken set&apos;s speed in WPM: characters, or characters/effective (&quot;25/10&quot;), exactly.</source>
        <translation>音声セットの速度 (WPM): 文字速度、または 文字速度/実効速度 (「25/10」)、そのとおりに。</translation>
    </message>
    <message>
        <source>Seconds between the Morse and the voice, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the pause when none is given</extracomment>
        <translation>モールスと読み上げの間の秒数、%1 から %2、初期値 %3。</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <extracomment>the name the help gives an argument in seconds</extracomment>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Seconds between two items, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the gap when none is given</extracomment>
        <translation>2 つの問題の間の秒数、%1 から %2、初期値 %3。</translation>
    </message>
    <message>
        <source>How often each item&apos;s Morse sounds, %1 to %2 (%3 at first: before and after the voice).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>各問題のモールスを鳴らす回数、%1 から %2 (初期値 %3: 読み上げの前と後)。</translation>
    </message>
    <message>
        <source>How often the voice says each item, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>各問題を声が読み上げる回数、%1 から %2 (初期値 %3)。</translation>
    </message>
    <message>
        <source>Each item at a pitch of its own from %1 to %2 Hz, drawn from --seed.</source>
        <translation>問題ごとに %1 から %2 Hz の別々の高さ、--seed から選びます。</translation>
    </message>
    <message>
        <source>A short high tone between two items.</source>
        <translation>2 つの問題の間に短く高い音。</translation>
    </message>
    <message>
        <source>The espeak-ng voice that speaks (see --list-voices; your settings&apos; at first).</source>
        <translation>話す espeak-ng の声 (--list-voices を参照。初期値は設定の声)。</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>the name the help gives the argument of --voice</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>The voice&apos;s rate in words per minute, %1 to %2.</source>
        <translation>声の速さ (1 分あたりの語数)、%1 から %2。</translation>
    </message>
    <message>
        <source>Calls and characters spelled with the ITU words (itu: &quot;Kilo One&quot;) or as letters (letters).</source>
        <extracomment>itu and letters are the values --spelling takes, as typed; &quot;Kilo One&quot; is the ITU spelling of K1, said in English</extracomment>
        <translation>コールサインと文字を ITU のことば (itu: 「Kilo One」) または文字 (letters) でつづります。</translation>
    </message>
    <message>
        <source>HOW</source>
        <extracomment>the name the help gives the argument of --spelling</extracomment>
        <translation>HOW</translation>
    </message>
    <message>
        <source>Abbreviations said as their meanings (TNX: &quot;thanks&quot;).</source>
        <extracomment>TNX is the abbreviation sent on the air; &quot;thanks&quot; what the voice says for it</extracomment>
        <translation>略語をその意味で読み上げます (TNX: 「thanks」)。</translation>
    </message>
    <message>
        <source>List the speaking voices and exit.</source>
        <translation>読み上げの声を一覧表示して終了します。</translation>
    </message>
</context>
<context>
    <name>ContestLogs</name>
    <message>
        <source>Reading the contest log was cancelled.</source>
        <translation>コンテストログの読み込みは取り消されました。</translation>
    </message>
    <message>
        <source>The file is not a Cabrillo contest log: it does not begin with START-OF-LOG:.</source>
        <extracomment>START-OF-LOG: is how a Cabrillo log begins, as it stands</extracomment>
        <translation>このファイルは Cabrillo 形式のコンテストログではありません: START-OF-LOG: で始まっていません。</translation>
    </message>
    <message>
        <source>The contest log could not be read to its end.</source>
        <translation>コンテストログを最後まで読み込めませんでした。</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign.</source>
        <translation>コンテストログにコールサインのある QSO 行がありません。</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign that could be read.</source>
        <translation>コンテストログに読み取れるコールサインのある QSO 行がありません。</translation>
    </message>
    <message>
        <source>The contest log %1 is not a file that can be read.</source>
        <translation>コンテストログ %1 は読み込めるファイルではありません。</translation>
    </message>
    <message>
        <source>The contest log %1 cannot be opened.</source>
        <translation>コンテストログ %1 を開けません。</translation>
    </message>
    <message>
        <source>Choose a contest log file first.</source>
        <translation>先にコンテストログファイルを選んでください。</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>a row of an unknown kind, &apos;%1&apos;</source>
        <translation>不明な種類の行 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a country row has 7 cells</source>
        <translation>国の行は 7 つのセルからなります</translation>
    </message>
    <message>
        <source>a country needs an id of its own</source>
        <translation>国には固有の ID が必要です</translation>
    </message>
    <message>
        <source>a continent (NA SA EU AF AS OC) and zones (CQ 1-40, ITU 1-90) needed</source>
        <translation>大陸 (NA SA EU AF AS OC) とゾーン (CQ 1-40、ITU 1-90) が必要です</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no prefix or range</source>
        <translation>&apos;%1&apos; はプリフィックスでも範囲でもありません</translation>
    </message>
    <message>
        <source>the prefix %1 belongs to another country already</source>
        <translation>プリフィックス %1 はすでに別の国のものです</translation>
    </message>
    <message>
        <source>an area row has 6 cells and names a known country</source>
        <translation>地域の行は 6 つのセルからなり、既知の国を指します</translation>
    </message>
    <message>
        <source>an area needs its zones (CQ 1-40, ITU 1-90)</source>
        <translation>地域にはゾーン (CQ 1-40、ITU 1-90) が必要です</translation>
    </message>
    <message>
        <source>the area %1 of %2 is named twice</source>
        <extracomment>%1 is an area&apos;s key, %2 its country&apos;s id</extracomment>
        <translation>%2 の地域 %1 が二重に指定されています</translation>
    </message>
    <message>
        <source>an area of %1 names the state %2, which has no row</source>
        <extracomment>%1 is a country&apos;s id, %2 a state&apos;s code</extracomment>
        <translation>%1 の地域が州 %2 を指していますが、その行がありません</translation>
    </message>
    <message>
        <source>a state row has 5 cells</source>
        <translation>州の行は 5 つのセルからなります</translation>
    </message>
    <message>
        <source>a state needs its zones and at least one section</source>
        <translation>州にはゾーンと 1 つ以上のセクションが必要です</translation>
    </message>
    <message>
        <source>the state %1 is named twice</source>
        <translation>州 %1 が二重に指定されています</translation>
    </message>
    <message>
        <source>neither [id] nor &quot;key = value&quot; inside a contest</source>
        <translation>コンテスト内の行が [id] でも &quot;key = value&quot; でもありません</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>不明なキー &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value %2 takes</source>
        <extracomment>%1 is a value, %2 the key of the contests file it was given to</extracomment>
        <translation>&apos;%1&apos; は %2 が受け付ける値ではありません</translation>
    </message>
    <message>
        <source>a contest needs an id of its own</source>
        <translation>コンテストには固有の ID が必要です</translation>
    </message>
    <message>
        <source>the contest %1 needs title, cq and tu</source>
        <translation>コンテスト %1 には title、cq、tu が必要です</translation>
    </message>
    <message>
        <source>the contest %1 needs powers</source>
        <translation>コンテスト %1 には powers が必要です</translation>
    </message>
    <message>
        <source>the contest %1 needs members</source>
        <translation>コンテスト %1 には members が必要です</translation>
    </message>
    <message>
        <source>the contest %1 needs transmitters and categories</source>
        <translation>コンテスト %1 には transmitters と categories が必要です</translation>
    </message>
    <message>
        <source>a name in capitals, then &apos;| ids&apos; or nothing</source>
        <translation>大文字の名前、続けて &apos;| ids&apos; または何もなし</translation>
    </message>
    <message>
        <source>%1 was not found with the program&apos;s data.</source>
        <translation>%1 がプログラムのデータ内に見つかりませんでした。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the data file, %2 the row left out and why</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>a row of a data file left out: %1 the line&apos;s number, %2 what is wrong with it</extracomment>
        <translation>%1 行目: %2</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>how a day is written in the Progress window&apos;s figures, lists and date boxes, as QDate::toString takes it (dd.MM.yyyy, yyyy/MM/dd)</extracomment>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <extracomment>how a day and a time are written (a best sprint&apos;s), as QDateTime::toString takes it</extracomment>
        <translation>yyyy/MM/dd HH:mm</translation>
    </message>
    <message>
        <source>MMM d yyyy</source>
        <extracomment>a day on a chart&apos;s axis, as QDate::toString takes it: MMM is the month&apos;s short name</extracomment>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>MMM d</source>
        <translation>M/d</translation>
    </message>
</context>
<context>
    <name>DiskWrites</name>
    <message>
        <source>the disk is full</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>permission to write there is denied</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>そこへの書き込み権限がありません</translation>
    </message>
    <message>
        <source>the file would grow past the largest size allowed</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>ファイルが許される最大サイズを超えてしまいます</translation>
    </message>
</context>
<context>
    <name>DrillExports</name>
    <message>
        <source>lesson %1</source>
        <translation>レッスン %1</translation>
    </message>
    <message>
        <source>your own characters</source>
        <translation>自分で選んだ文字</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM</source>
        <extracomment>%1 is &quot;lesson 5&quot; or &quot;your own characters&quot;, %2 the characters&apos; speed</extracomment>
        <translation>%1 の最後のグループ、%2 WPM</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM (%3 WPM effective)</source>
        <extracomment>as above, and %3 the effective speed of the longer gaps</extracomment>
        <translation>%1 の最後のグループ、%2 WPM (実効 %3 WPM)</translation>
    </message>
    <message>
        <source>the last groups of %1</source>
        <translation>%1 の最後のグループ</translation>
    </message>
    <message>
        <source>the last sprint&apos;s items</source>
        <translation>最後のスプリントの問題</translation>
    </message>
    <message>
        <source>%1. %2 (%3 WPM)</source>
        <extracomment>a line of the answer key: the item&apos;s number, what was sent, its speed</extracomment>
        <translation>%1. %2 (%3 WPM)</translation>
    </message>
    <message>
        <source>the last recognition run&apos;s characters</source>
        <translation>最後の判読練習の文字</translation>
    </message>
    <message numerus="yes">
        <source>Last recognition run: %n characters, %1 WPM</source>
        <translation>
            <numerusform>最後の判読練習: %n 文字、%1 WPM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last sprint: %n items (%1)</source>
        <extracomment>%1 is what was sent (&quot;Generated callsigns&quot;)</extracomment>
        <translation>
            <numerusform>最後のスプリント: %n 問 (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Out of memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>不明なエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the file is incomplete</source>
        <translation>ファイルが不完全です</translation>
    </message>
    <message>
        <source>A sound clip at %1 Hz cannot be exported</source>
        <translation>%1 Hz の音声クリップはエクスポートできません</translation>
    </message>
    <message>
        <source>A sound clip could not be converted to %1 Hz: %2</source>
        <translation>音声クリップを %1 Hz に変換できませんでした: %2</translation>
    </message>
    <message>
        <source>a WAV file holds at most %1 MiB and this one would take %2 MiB; FLAC, Ogg, MP3 and Opus files hold more</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>WAV ファイルは最大 %1 MiB ですが、このファイルは %2 MiB になります。FLAC、Ogg、MP3、Opus ならもっと入ります</translation>
    </message>
    <message>
        <source>it would take %1 MiB and the disk has %2 MiB free</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>%1 MiB 必要ですが、ディスクの空きは %2 MiB です</translation>
    </message>
    <message>
        <source>.wav, .flac, .ogg, .mp3, .opus or .mid</source>
        <extracomment>the endings of the names of the files an export writes</extracomment>
        <translation>.wav、.flac、.ogg、.mp3、.opus または .mid</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in %2</source>
        <extracomment>%2 is the list of the names&apos; endings, &quot;.wav, .flac, .ogg, .mp3, .opus or .mid&quot;</extracomment>
        <translation>%1 にエクスポートできません: 名前の末尾は %2 でなければなりません</translation>
    </message>
    <message>
        <source>A MIDI file holds only Morse played as notes: export stations and sound clips as audio</source>
        <translation>MIDI ファイルに入るのはノートとして演奏するモールスだけです: 局や音声クリップは音声としてエクスポートしてください</translation>
    </message>
    <message>
        <source>There is nothing to export</source>
        <translation>エクスポートするものがありません</translation>
    </message>
    <message>
        <source>A script without a speed cannot be exported</source>
        <translation>速度のないスクリプトはエクスポートできません</translation>
    </message>
    <message>
        <source>A station without a speed or pitch cannot be exported</source>
        <translation>速度または音の高さのない局はエクスポートできません</translation>
    </message>
    <message>
        <source>A part of an export starts before it</source>
        <translation>エクスポートの一部がその開始より前に始まっています</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 why it cannot be written</extracomment>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>No General MIDI soundfont was found to render the audio with; the package fluid-soundfont-gm provides one</source>
        <extracomment>fluid-soundfont-gm is the name of a Debian package</extracomment>
        <translation>音声のレンダリングに使う General MIDI サウンドフォントが見つかりません。パッケージ fluid-soundfont-gm に含まれています</translation>
    </message>
    <message>
        <source>The soundfont %1 could not be loaded</source>
        <translation>サウンドフォント %1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>The synthesizer could not be started</source>
        <translation>シンセサイザーを起動できませんでした</translation>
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
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>ファイル名が無効です</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>ファイルの終わりを越えて読もうとしました</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>数値の入力が無効です</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number (the system&apos;s error code)</extracomment>
        <translation>入出力エラー %1</translation>
    </message>
    <message>
        <source>This file is too large to play: its Morse needs %1 MiB and %2 MiB are free.</source>
        <extracomment>%1 and %2 are mebibytes (MiB): what the file&apos;s Morse would take, and what is free</extracomment>
        <translation>このファイルは大きすぎて再生できません: モールスに %1 MiB 必要ですが、空きは %2 MiB です。</translation>
    </message>
</context>
<context>
    <name>FistTable</name>
    <message>
        <source>not measured</source>
        <translation>未測定</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 dits</source>
        <translation>短点 %1 個分</translation>
    </message>
    <message>
        <source>dits %1, dahs %2</source>
        <translation>短点 %1、長点 %2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WPM</translation>
    </message>
    <message>
        <source>Dah : dit</source>
        <translation>長点 : 短点</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>ウェイト</translation>
    </message>
    <message>
        <source>Element space</source>
        <translation>要素間隔</translation>
    </message>
    <message>
        <source>Character space</source>
        <translation>文字間隔</translation>
    </message>
    <message>
        <source>Word space</source>
        <translation>語間隔</translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>実測</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>理想</translation>
    </message>
    <message>
        <source>Varies by</source>
        <translation>ばらつき</translation>
    </message>
    <message numerus="yes">
        <source>%n dit(s)</source>
        <translation>
            <numerusform>短点 %n 個分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, ideal %3.</source>
        <extracomment>A row of the fist report read out: &quot;Speed: 18.2 WPM, ideal 20 WPM.&quot;</extracomment>
        <translation>%1: %2、理想 %3。</translation>
    </message>
    <message>
        <source>%1: %2, ideal %3, varies by %4.</source>
        <extracomment>A row of the fist report read out, with how much it varies: &quot;Dah : dit: 2.8, ideal 3, varies by dits 12 %, dahs 9 %.&quot;</extracomment>
        <translation>%1: %2、理想 %3、ばらつき %4。</translation>
    </message>
</context>
<context>
    <name>Keying</name>
    <message>
        <source>The MIDI input &quot;%1&quot; cannot be connected.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>MIDI 入力「%1」に接続できません。</translation>
    </message>
    <message>
        <source>The MIDI input &quot;%1&quot; is not there any more.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>MIDI 入力「%1」はもうありません。</translation>
    </message>
</context>
<context>
    <name>LessonsWindow</name>
    <message>
        <source>Lessons</source>
        <translation>レッスン</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>レッスン(&amp;L):</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>レッスン</translation>
    </message>
    <message>
        <source>The lessons with their characters, best score and whether they are unlocked, and your own characters</source>
        <translation>レッスンとその文字、最高成績、解放済みかどうか、および自分で選んだ文字</translation>
    </message>
    <message>
        <source>&amp;Your characters:</source>
        <translation>自分の文字(&amp;Y):</translation>
    </message>
    <message>
        <source>Your characters</source>
        <translation>自分の文字</translation>
    </message>
    <message>
        <source>The characters to practise when Your own characters is chosen</source>
        <translation>「自分で選んだ文字」を選んだときに練習する文字</translation>
    </message>
    <message>
        <source>Type the characters to practise</source>
        <translation>練習する文字を入力します</translation>
    </message>
    <message>
        <source>&amp;Group length:</source>
        <translation>グループ長(&amp;G):</translation>
    </message>
    <message>
        <source>Group length</source>
        <translation>グループ長</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>時間(&amp;T):</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>New character</source>
        <translation>新しい文字</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <translation>停止(&amp;P)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>もう一度(&amp;R)</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>もう一度再生</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s groups to a sound or MIDI file, with a text answer key beside it</source>
        <translation>最後の練習のグループを音声または MIDI ファイルに書き出し、テキストの解答を添えます</translation>
    </message>
    <message>
        <source>&amp;Copy what you hear:</source>
        <translation>聞こえたものを書き取り(&amp;C):</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>書き取り</translation>
    </message>
    <message>
        <source>Type the groups you hear, separated by blanks; Enter checks</source>
        <translation>聞こえたグループを空白で区切って入力します。Enter で採点します</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>採点(&amp;H)</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>採点</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>結果(&amp;U):</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>What was sent and your copy, group by group, every mistake marked; a group replays when activated</source>
        <translation>送られたものとあなたの書き取りをグループごとに並べ、誤りをすべて示します。グループを選ぶと再生します</translation>
    </message>
    <message>
        <source>Mixed, %1 to %2</source>
        <translation>混合、%1 から %2</translation>
    </message>
    <message>
        <source>Your own characters</source>
        <translation>自分で選んだ文字</translation>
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
        <translation>短点</translation>
    </message>
    <message>
        <source>dah</source>
        <translation>長点</translation>
    </message>
    <message>
        <source>New in lesson %1: %2</source>
        <translation>レッスン %1 の新しい文字: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The run was stopped, so it does not count for the lesson.</source>
        <extracomment>%1 is how much was copied right (&quot;18 of 20 characters sent right: 90 %&quot;)</extracomment>
        <translation>%1。練習を中断したため、レッスンの成績には数えません。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is how much was copied right, for the learner&apos;s own characters</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1. Not passed yet: %2 % passes the lesson.</source>
        <extracomment>%1 is how much was copied right, %2 the share that passes a lesson</extracomment>
        <translation>%1。まだ合格ではありません: %2% で合格です。</translation>
    </message>
    <message>
        <source>%1. Passed: lesson %2 is unlocked.</source>
        <translation>%1。合格: レッスン %2 が解放されました。</translation>
    </message>
    <message>
        <source>%1. Passed: that was the last lesson.</source>
        <translation>%1。合格: これが最後のレッスンでした。</translation>
    </message>
    <message>
        <source>%1. Passed.</source>
        <translation>%1。合格。</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>The list file holds no callsigns: it is empty, or holds only comments.</source>
        <translation>リストファイルにコールサインがありません: 空か、コメントしかありません。</translation>
    </message>
    <message numerus="yes">
        <source>The list file holds no callsigns: none of its %n lines is a callsign (letters, digits and strokes, with a letter and a digit).</source>
        <extracomment>the forms for one line and for more read differently in English: &quot;its one line is not a callsign&quot;, &quot;none of its %n lines is a callsign&quot;</extracomment>
        <translation>
            <numerusform>リストファイルにコールサインがありません: %n 行のどれもコールサイン (英字・数字・スラッシュで、英字と数字を 1 つ以上含む) ではありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 cannot be read: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read (&quot;no such file or directory&quot;)</extracomment>
        <translation>リストファイル %1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a list file.</source>
        <translation>%1 はフォルダーで、リストファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a pipe, a device or a socket), so it is not read.</source>
        <translation>%1 は通常のファイルではない (パイプ、デバイス、ソケット) ため、読み込みません。</translation>
    </message>
    <message>
        <source>The list file %1 is written in %2, which Tonewick does not read: save it as plain text (ASCII or UTF-8).</source>
        <extracomment>%2 is the name of an encoding, &quot;UTF-16 (little-endian)&quot;</extracomment>
        <translation>リストファイル %1 は %2 で書かれていて、Tonewick では読めません: プレーンテキスト (ASCII または UTF-8) で保存してください。</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: it needs %2 MiB and %3 MiB are free.</source>
        <extracomment>%2 and %3 are mebibytes (MiB): what the list would take, and what is free</extracomment>
        <translation>リストファイル %1 は大きすぎて読み込めません: %2 MiB 必要ですが、空きは %3 MiB です。</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: the memory ran out.</source>
        <translation>リストファイル %1 は大きすぎて読み込めません: メモリが足りなくなりました。</translation>
    </message>
    <message>
        <source>Choose a list file of callsigns first (List file...).</source>
        <extracomment>&quot;List file...&quot; is the Sprint window&apos;s button</extracomment>
        <translation>先にコールサインのリストファイルを選んでください (リストファイル...)。</translation>
    </message>
    <message>
        <source>The English word lists are not installed (Debian package scowl, in %1).</source>
        <extracomment>scowl is the name of the Debian package; %1 is its folder</extracomment>
        <translation>英語の単語リストがインストールされていません (Debian パッケージ scowl、%1)。</translation>
    </message>
    <message>
        <source>No common English word of 2 to 8 letters is made only of the characters unlocked so far; a few more lessons will give some.</source>
        <translation>これまでに解放された文字だけでできた 2〜8 文字のよく使う英単語がありません。あと数レッスン進むと出てきます。</translation>
    </message>
    <message>
        <source>The list of abbreviations (%1) was not found with the program&apos;s data.</source>
        <translation>略語のリスト (%1) がプログラムのデータ内に見つかりませんでした。</translation>
    </message>
    <message>
        <source>The list of abbreviations at %1 is empty.</source>
        <translation>%1 の略語リストが空です。</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations (%1) were not found with the program&apos;s data.</source>
        <translation>略語の意味 (%1) がプログラムのデータ内に見つかりませんでした。</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations at %1 are empty.</source>
        <translation>%1 の略語の意味が空です。</translation>
    </message>
</context>
<context>
    <name>LoggerLink</name>
    <message>
        <source>The logger link cannot listen on UDP port %1: %2.</source>
        <extracomment>%1 is the port&apos;s number, %2 why, in the network library&apos;s words</extracomment>
        <translation>ロガー連携は UDP ポート %1 で待ち受けできません: %2。</translation>
    </message>
</context>
<context>
    <name>MidiInputBox</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>No JACK server runs, so there is no JACK key input.</source>
        <translation>JACK サーバーが動いていないため、JACK のキー入力はありません。</translation>
    </message>
    <message>
        <source>Anything connected to %1 keys too.</source>
        <translation>%1 に接続したものもキーイングします。</translation>
    </message>
    <message>
        <source>Looking for MIDI inputs…</source>
        <translation>MIDI 入力を探しています…</translation>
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
        <translation>MIDI デバイス</translation>
    </message>
    <message>
        <source>Sound the Morse tone on:</source>
        <translation>モールスのトーンを鳴らす出力:</translation>
    </message>
    <message>
        <source>Sound outputs</source>
        <translation>サウンド出力</translation>
    </message>
    <message>
        <source>Enter chooses the output</source>
        <translation>Enter で出力を選びます</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>内蔵シンセサイザー</translation>
    </message>
</context>
<context>
    <name>PileUpWindow</name>
    <message>
        <source>Pile-up</source>
        <translation>パイルアップ</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>ラン(&amp;R)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>ラン</translation>
    </message>
    <message>
        <source>&amp;Call:</source>
        <translation>コール(&amp;C):</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>コール</translation>
    </message>
    <message>
        <source>The call you copied; Enter sends what the QSO calls for</source>
        <translation>コピーしたコールサイン。Enter で QSO の流れに合ったものを送信します</translation>
    </message>
    <message>
        <source>Exchange:</source>
        <translation>ナンバー:</translation>
    </message>
    <message>
        <source>Exchange field 1</source>
        <translation>ナンバー欄 1</translation>
    </message>
    <message>
        <source>What the caller sent, as you heard it: cut numbers and 5NN read as the digits</source>
        <translation>相手局が送ったものを聞こえたとおりに: カットナンバーと 5NN は数字として読みます</translation>
    </message>
    <message>
        <source>Exchange field 2</source>
        <translation>ナンバー欄 2</translation>
    </message>
    <message>
        <source>Exchange field 3</source>
        <translation>ナンバー欄 3</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>ランの状況</translation>
    </message>
    <message>
        <source>On the &amp;air:</source>
        <translation>送信内容(&amp;A):</translation>
    </message>
    <message>
        <source>On the air</source>
        <translation>送信内容</translation>
    </message>
    <message>
        <source>What you sent, as it went out: typed messages as keyed, your key as it was read</source>
        <translation>送信したものを送出されたとおりに: 入力したメッセージはキーイングされたとおり、キーは読み取られたとおり</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>The QSOs logged in this run; after the run, the log check marks each one</source>
        <translation>このランで記録した QSO。ランの後、ログチェックがそれぞれに印を付けます</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Starts a run with the set-up</source>
        <translation>設定のとおりにランを始めます</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ends the run now and checks the log</source>
        <translation>ランをすぐに終えてログをチェックします</translation>
    </message>
    <message>
        <source>E&amp;xport log...</source>
        <translation>ログをエクスポート(&amp;X)...</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>ログをエクスポート</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s log as a Cabrillo 3.0 file</source>
        <translation>最後のランのログを Cabrillo 3.0 ファイルに書き出します</translation>
    </message>
    <message>
        <source>Check a logger&apos;s lo&amp;g...</source>
        <translation>ロガーのログをチェック(&amp;G)...</translation>
    </message>
    <message>
        <source>Check a logger&apos;s log</source>
        <translation>ロガーのログをチェック</translation>
    </message>
    <message>
        <source>Checks the Cabrillo log your own logger wrote of the last run against the callers&apos; logs</source>
        <translation>ご自分のロガーが最後のランで書いた Cabrillo ログを、相手局のログと照合します</translation>
    </message>
    <message>
        <source>Set-&amp;up</source>
        <translation>設定(&amp;U)</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Contest and station</source>
        <translation>コンテストと局</translation>
    </message>
    <message>
        <source>&amp;Contest:</source>
        <translation>コンテスト(&amp;C):</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>コンテスト</translation>
    </message>
    <message>
        <source>The contest whose exchange and rules the run follows</source>
        <translation>ランが従うナンバーとルールのコンテスト</translation>
    </message>
    <message>
        <source>&amp;My call:</source>
        <translation>自局コール(&amp;M):</translation>
    </message>
    <message>
        <source>My call</source>
        <translation>自局コール</translation>
    </message>
    <message>
        <source>Your callsign, as you send it</source>
        <translation>送信するとおりの自局のコールサイン</translation>
    </message>
    <message>
        <source>My exchange field 1</source>
        <translation>自局ナンバー欄 1</translation>
    </message>
    <message>
        <source>My exchange field 2</source>
        <translation>自局ナンバー欄 2</translation>
    </message>
    <message>
        <source>My exchange field 3</source>
        <translation>自局ナンバー欄 3</translation>
    </message>
    <message>
        <source>S&amp;erials from:</source>
        <translation>シリアル番号(&amp;E):</translation>
    </message>
    <message>
        <source>Serials from</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>How far the contest has gone: the callers&apos; serial numbers are of its start, middle or end</source>
        <translation>コンテストの進み具合: 相手局のシリアル番号がコンテストの序盤・中盤・終盤のものになります</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>受信機</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>速度(&amp;S):</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Your sending speed; the callers send around it</source>
        <translation>自局の送信速度。相手局はその前後の速度で送ります</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>トーン(&amp;P):</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>The sidetone&apos;s pitch: a caller on your own frequency sounds there</source>
        <translation>サイドトーンの周波数: 自局と同じ周波数の相手局はその高さで聞こえます</translation>
    </message>
    <message>
        <source>&amp;Bandwidth:</source>
        <translation>帯域幅(&amp;B):</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>帯域幅</translation>
    </message>
    <message>
        <source>The receiver filter&apos;s width: callers far off your frequency fade through a narrow one</source>
        <translation>受信フィルターの幅: 狭いと、周波数の離れた相手局は聞こえにくくなります</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>バンド</translation>
    </message>
    <message>
        <source>&amp;Noise at</source>
        <translation>ノイズ(&amp;N)、S/N</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>ノイズ</translation>
    </message>
    <message>
        <source>Band noise through the receiver filter</source>
        <translation>受信フィルターを通したバンドノイズ</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Signal to noise ratio</source>
        <translation>S/N 比</translation>
    </message>
    <message>
        <source>The tone&apos;s power against the noise&apos;s in 500 Hz</source>
        <translation>500 Hz 幅でのノイズに対するトーンの電力</translation>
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
        <translation>相手局の信号がそれぞれの速さでフェージングします</translation>
    </message>
    <message>
        <source>&amp;Flutter</source>
        <translation>フラッター(&amp;F)</translation>
    </message>
    <message>
        <source>Flutter</source>
        <translation>フラッター</translation>
    </message>
    <message>
        <source>Some callers flutter, as over the pole</source>
        <translation>極地を越えてくる信号のように揺れる相手局がいます</translation>
    </message>
    <message>
        <source>Stat&amp;ic (QRN):</source>
        <translation>空電 (QRN)(&amp;I):</translation>
    </message>
    <message>
        <source>Static (QRN)</source>
        <translation>空電 (QRN)</translation>
    </message>
    <message>
        <source>Ot&amp;her stations (QRM):</source>
        <translation>他局 (QRM)(&amp;H):</translation>
    </message>
    <message>
        <source>Other stations (QRM)</source>
        <translation>他局 (QRM)</translation>
    </message>
    <message>
        <source>Callers</source>
        <translation>呼ぶ局</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>活況度(&amp;A):</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活況度</translation>
    </message>
    <message>
        <source>How many callers a CQ brings: half of it on average</source>
        <translation>CQ 1 回に呼んでくる局の数: 平均はその半分</translation>
    </message>
    <message>
        <source>Run len&amp;gth:</source>
        <translation>ランの長さ(&amp;G):</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Run length</source>
        <translation>ランの長さ</translation>
    </message>
    <message>
        <source>How long a run lasts</source>
        <translation>ランが続く時間</translation>
    </message>
    <message>
        <source>Callers who make mis&amp;takes (LIDs)</source>
        <translation>ミスをする局 (LID)(&amp;T)</translation>
    </message>
    <message>
        <source>Callers who make mistakes (LIDs)</source>
        <translation>ミスをする局 (LID)</translation>
    </message>
    <message>
        <source>Some callers send another RST, an exchange wrong at first, call out of turn or miss their call once</source>
        <translation>別の RST を送る、最初にナンバーを間違える、順番を無視して呼ぶ、一度自分のコールを聞き逃す、といった局が混じります</translation>
    </message>
    <message>
        <source>&amp;Where callers come from:</source>
        <translation>呼ぶ局の出どころ(&amp;W):</translation>
    </message>
    <message>
        <source>Where callers come from</source>
        <translation>呼ぶ局の出どころ</translation>
    </message>
    <message>
        <source>&amp;Open file...</source>
        <translation>ファイルを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Chooses the callsign list or the contest log the callers come from</source>
        <translation>呼ぶ局を取るコールサインリストまたはコンテストログを選びます</translation>
    </message>
    <message>
        <source>Key and logger</source>
        <translation>キーとロガー</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>キー(&amp;K):</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>How the Control keys or a MIDI key adapter key: a straight key, or paddles</source>
        <translation>Ctrl キーまたは MIDI キーアダプターのキーイング方法: 縦振り電鍵またはパドル</translation>
    </message>
    <message>
        <source>Re&amp;verse paddles</source>
        <translation>パドルを左右逆に(&amp;V)</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>パドルを左右逆に</translation>
    </message>
    <message>
        <source>MI&amp;DI input:</source>
        <translation>MIDI 入力(&amp;D):</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI 入力</translation>
    </message>
    <message>
        <source>The MIDI key adapter keyed from</source>
        <translation>キーイングに使う MIDI キーアダプター</translation>
    </message>
    <message>
        <source>Let a contest logger ke&amp;y through UDP port</source>
        <translation>コンテストロガーによるキーイング(&amp;Y)、UDP ポート</translation>
    </message>
    <message>
        <source>Let a contest logger key</source>
        <translation>コンテストロガーにキーイングさせる</translation>
    </message>
    <message>
        <source>Listens for the network keyer protocol contest loggers speak</source>
        <translation>コンテストロガーが使うネットワークキーヤーのプロトコルを待ち受けます</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>UDP ポート</translation>
    </message>
    <message>
        <source>The port your logger keys to</source>
        <translation>ロガーがキーイングを送るポート</translation>
    </message>
    <message>
        <source>Also from other machines</source>
        <translation>他のマシンからも</translation>
    </message>
    <message>
        <source>Listens on every address, not only on this machine&apos;s own</source>
        <translation>このマシン自身だけでなく、すべてのアドレスで待ち受けます</translation>
    </message>
    <message>
        <source>Resu&amp;lt</source>
        <translation>結果(&amp;L)</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>The log check&apos;s marks, the score and the best runs of the contest</source>
        <translation>ログチェックの印、得点、コンテストのベストラン</translation>
    </message>
    <message>
        <source>Rate per five minutes</source>
        <translation>5 分ごとのレート</translation>
    </message>
    <message>
        <source>QSOs per hour in each five minutes of the run</source>
        <translation>ランの 5 分ごとの 1 時間あたり QSO 数</translation>
    </message>
    <message numerus="yes">
        <source> (%n lines left out: no call or no whole QSO on them)</source>
        <translation>
            <numerusform> (%n 行を除外: コールがないか、完全な QSO ではありません)</numerusform>
        </translation>
    </message>
    <message>
        <source> Only its first stations are kept.</source>
        <translation> 最初の局だけを残します。</translation>
    </message>
    <message numerus="yes">
        <source>%n stations read%1.%2</source>
        <translation>
            <numerusform>%n 局を読み込みました%1。%2</numerusform>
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
        <translation>送信</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>F1 CQ, F2 exchange, F3 TU, F4 my call, F5 his call, F6 QSO B4, F7 ?, F8 AGN, F12 wipe. Enter sends what the QSO calls for; Insert or ; call and exchange; + TU and log; Shift+Enter logs without sending. Space and Tab: the next field. Up and Down: RIT; Page Up and Page Down: speed. The Control keys are the paddles. Escape stops what is being sent, then the run.</source>
        <translation>F1 CQ、F2 ナンバー、F3 TU、F4 自局コール、F5 相手のコール、F6 QSO B4、F7 ?、F8 AGN、F12 消去。Enter で QSO の流れに合ったものを送信。Insert または ; でコールとナンバー、+ で TU とログ記録、Shift+Enter で送信せずにログ記録。Space と Tab: 次の欄。上下キー: RIT、Page Up と Page Down: 速度。Ctrl キーがパドルです。Escape で送信中のものを止め、次にランを止めます。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Reading the contests…</source>
        <translation>コンテストを読み込んでいます…</translation>
    </message>
    <message>
        <source>The log is written to %1.</source>
        <translation>ログを %1 に書き出しました。</translation>
    </message>
    <message>
        <source>The log could not be written to %1: %2</source>
        <translation>ログを %1 に書き出せませんでした: %2</translation>
    </message>
    <message>
        <source>Reading the callers&apos; file was cancelled.</source>
        <translation>呼ぶ局のファイルの読み込みは取り消されました。</translation>
    </message>
    <message>
        <source>Contest log</source>
        <translation>コンテストログ</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>コールサインリスト</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr *.txt);;All files (*)</source>
        <translation>Cabrillo ログ (*.log *.cbr *.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>コールサインリスト (*.txt *.scp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The file holds no station that may call in %1.</source>
        <translation>このファイルには %1 で呼べる局がありません。</translation>
    </message>
    <message>
        <source>The run is over: %1 QSOs logged, %2 verified, score %3.</source>
        <translation>ラン終了: %1 QSO 記録、%2 確認済み、得点 %3。</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr);;All files (*)</source>
        <translation>Cabrillo ログ (*.log *.cbr);;すべてのファイル (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1 left · %n QSOs</source>
        <translation>
            <numerusform>残り %1 · %n QSO</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n points</source>
        <translation>
            <numerusform> · %n 点</numerusform>
        </translation>
    </message>
    <message>
        <source> · %1 an hour · %2 WPM · RIT %3 Hz</source>
        <translation> · 毎時 %1 · %2 WPM · RIT %3 Hz</translation>
    </message>
    <message>
        <source>No logger keys now.</source>
        <translation>現在キーイングしているロガーはありません。</translation>
    </message>
    <message>
        <source>Opening the port…</source>
        <translation>ポートを開いています…</translation>
    </message>
    <message>
        <source>A logger keys through UDP port %1 of %2.</source>
        <translation>ロガーが UDP ポート %1 (%2) でキーイングします。</translation>
    </message>
    <message>
        <source>every address</source>
        <translation>すべてのアドレス</translation>
    </message>
    <message>
        <source>this machine only</source>
        <translation>このマシンのみ</translation>
    </message>
    <message>
        <source>Your logger&apos;s log</source>
        <translation>ロガーのログ</translation>
    </message>
    <message>
        <source>Your logger&apos;s log: %1 QSOs, %2 verified, score %3.</source>
        <translation>ロガーのログ: %1 QSO、%2 確認済み、得点 %3。</translation>
    </message>
    <message>
        <source>%1-%2 min</source>
        <translation>%1-%2 分</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>確認済み</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>not in the caller&apos;s log</source>
        <translation>相手局のログにありません</translation>
    </message>
    <message>
        <source>wrong call: %1 is right</source>
        <translation>コール違い: 正しくは %1</translation>
    </message>
    <message>
        <source>wrong %1</source>
        <extracomment>%1: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>%1 違い</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1: score %2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1: 得点 %2&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;QSOs: %1 logged, %2 verified. Points: %3 claimed, %4 verified. Multipliers: %5. Ran %6 of its minutes%7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;QSO: %1 記録、%2 確認済み。得点: 申告 %3、確認済み %4。マルチプライヤー: %5。予定時間のうち %6 分%7。&lt;/p&gt;</translation>
    </message>
    <message>
        <source> (stopped early: practice, not a best run)</source>
        <translation> (途中で終了: 練習扱いで、ベストランには数えません)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not verified:&lt;/p&gt;</source>
        <translation>&lt;p&gt;未確認:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best runs&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ベストラン&lt;/b&gt; (%1)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;まだありません&lt;/p&gt;</translation>
    </message>
    <message>
        <source>QSOs per hour</source>
        <translation>1 時間あたり QSO 数</translation>
    </message>
    <message>
        <source>Minutes into the run</source>
        <translation>ラン開始からの分数</translation>
    </message>
    <message>
        <source>%1: %2 an hour</source>
        <translation>%1: 毎時 %2</translation>
    </message>
    <message>
        <source>No rate: the run was shorter than a block.</source>
        <translation>レートなし: ランが 1 区間より短かったためです。</translation>
    </message>
    <message>
        <source>%1: score %2, %3 QSOs verified in %4 min</source>
        <translation>%1: 得点 %2、%4 分で %3 QSO 確認済み</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>少し</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>多い</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>State or power</source>
        <translation>州または電力</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Member number or state</source>
        <translation>会員番号または州</translation>
    </message>
    <message>
        <source>State or country</source>
        <translation>州または国</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>the start of the contest</source>
        <translation>コンテストの序盤</translation>
    </message>
    <message>
        <source>its middle</source>
        <translation>中盤</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>終盤</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>生成したコールサイン</translation>
    </message>
    <message>
        <source>A callsign list file</source>
        <translation>コールサインリストファイル</translation>
    </message>
    <message>
        <source>A contest log (Cabrillo)</source>
        <translation>コンテストログ (Cabrillo)</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>縦振り電鍵</translation>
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
        <translation>コンテストを読み込めなかったため、ランを始められません。</translation>
    </message>
    <message>
        <source>Give your call in the set-up first.</source>
        <translation>先に設定で自局のコールを入力してください。</translation>
    </message>
    <message>
        <source>%1 is no callsign: give yours in the set-up.</source>
        <translation>%1 はコールサインではありません: 設定で自局のコールを入力してください。</translation>
    </message>
    <message>
        <source>%1 asks for your %2: give it in the set-up.</source>
        <extracomment>%1: the contest; %2: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>%1 では自局の %2 が必要です: 設定で入力してください。</translation>
    </message>
    <message>
        <source>RST</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>RST</translation>
    </message>
    <message>
        <source>number</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>番号</translation>
    </message>
    <message>
        <source>zone</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>state or power</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>州または電力</translation>
    </message>
    <message>
        <source>name</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>名前</translation>
    </message>
    <message>
        <source>member number or state</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>会員番号または州</translation>
    </message>
    <message>
        <source>state or country</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>州または国</translation>
    </message>
    <message>
        <source>class</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>クラス</translation>
    </message>
    <message>
        <source>section</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>セクション</translation>
    </message>
    <message>
        <source>My zone:</source>
        <translation>自局ゾーン:</translation>
    </message>
    <message>
        <source>My zone</source>
        <translation>自局ゾーン</translation>
    </message>
    <message>
        <source>My state or power:</source>
        <translation>自局の州または電力:</translation>
    </message>
    <message>
        <source>My state or power</source>
        <translation>自局の州または電力</translation>
    </message>
    <message>
        <source>My name:</source>
        <translation>自局の名前:</translation>
    </message>
    <message>
        <source>My name</source>
        <translation>自局の名前</translation>
    </message>
    <message>
        <source>My member number or state:</source>
        <translation>自局の会員番号または州:</translation>
    </message>
    <message>
        <source>My member number or state</source>
        <translation>自局の会員番号または州</translation>
    </message>
    <message>
        <source>My state or country:</source>
        <translation>自局の州または国:</translation>
    </message>
    <message>
        <source>My state or country</source>
        <translation>自局の州または国</translation>
    </message>
    <message>
        <source>My class:</source>
        <translation>自局クラス:</translation>
    </message>
    <message>
        <source>My class</source>
        <translation>自局クラス</translation>
    </message>
    <message>
        <source>My section:</source>
        <translation>自局セクション:</translation>
    </message>
    <message>
        <source>My section</source>
        <translation>自局セクション</translation>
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
        <translation>なし</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>未測定</translation>
    </message>
    <message>
        <source>%1: %2 (%3 of %4)</source>
        <extracomment>a character&apos;s accuracy: %2 the share, %3 of the %4 times it was sent were right</extracomment>
        <translation>%1: %2 (%4 回中 %3 回)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n characters sent</source>
        <extracomment>a day&apos;s copying: %1 the day, %2 the accuracy</extracomment>
        <translation>
            <numerusform>%1: %2、%n 文字送信</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sprint(s), best %2 points, up to %3 WPM</source>
        <extracomment>a day&apos;s sprints: %1 the day, %2 the best attempt&apos;s points, %3 the top speed</extracomment>
        <translation>
            <numerusform>%1: スプリント %n 回、最高 %2 点、最高 %3 WPM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, no key in time</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time</extracomment>
        <translation>
            <numerusform>%1: %n 回答中 %2 が時間内、時間内のキー入力なし</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, median %3 ms</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time, %3 the median reaction time in milliseconds</extracomment>
        <translation>
            <numerusform>%1: %n 回答中 %2 が時間内、中央値 %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fist score %2, %3 WPM, spaces %4 / %5 / %6 dits (ideal 1 / 3 / 7), %n check(s)</source>
        <extracomment>a day&apos;s sending: %1 the day, %2 the fist score (0 to 100), %3 the speed, %4 to %6 the spaces between elements, characters and words, in dits</extracomment>
        <translation>
            <numerusform>%1: 打鍵評価 %2、%3 WPM、間隔 %4 / %5 / %6 短点 (理想 1 / 3 / 7)、チェック %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first:</source>
        <translation>文字ごとの正答率 (苦手な順):</translation>
    </message>
    <message>
        <source>Most frequent confusions:</source>
        <translation>よくある取り違え:</translation>
    </message>
    <message>
        <source>Per day:</source>
        <translation>日ごと:</translation>
    </message>
    <message>
        <source>Sprints per day:</source>
        <translation>日ごとのスプリント:</translation>
    </message>
    <message>
        <source>Recognition per day:</source>
        <translation>日ごとの判読練習:</translation>
    </message>
    <message>
        <source>Sending per day:</source>
        <translation>日ごとの送信練習:</translation>
    </message>
    <message>
        <source>%1 copied as %2: %3 of %4</source>
        <extracomment>a confusion: %1 was sent and copied as %2, %3 times of the %4 times it was sent</extracomment>
        <translation>%1 を %2 と書き取り: %4 回中 %3 回</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right, copy %3</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right, %3 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1: QSO %n 回、ログの欄の正解 %2、受信 %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right</extracomment>
        <translation>
            <numerusform>%1: QSO %n 回、ログの欄の正解 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), copy %2</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1: QSO %n 回、受信 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s)</source>
        <extracomment>a day&apos;s QSOs: %1 the day</extracomment>
        <translation>
            <numerusform>%1: QSO %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>QSOs per day:</source>
        <translation>日ごとの QSO:</translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>The progress record %1 cannot be opened: %2. Tonewick runs on without keeping a record.</source>
        <extracomment>%1 is the record&apos;s file, %2 why it cannot be opened</extracomment>
        <translation>学習記録 %1 を開けません: %2。Tonewick は記録を残さずに動作を続けます。</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>そのフォルダーに書き込めません</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>そのフォルダーを作成できません</translation>
    </message>
    <message>
        <source>The progress record %1 is in use by another running Tonewick. Tonewick runs on without keeping a record.</source>
        <translation>学習記録 %1 は実行中の別の Tonewick が使用しています。Tonewick は記録を残さずに動作を続けます。</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>読み取り専用です</translation>
    </message>
    <message>
        <source>The progress record %1 is damaged (%2). Tonewick leaves the file as it is. Tonewick runs on without keeping a record.</source>
        <extracomment>%2 is what the database&apos;s own check says of the damage, in English</extracomment>
        <translation>学習記録 %1 が壊れています (%2)。Tonewick はファイルをそのままにします。Tonewick は記録を残さずに動作を続けます。</translation>
    </message>
    <message>
        <source>it was written by a later Tonewick (record version %1)</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>新しいバージョンの Tonewick が書いたものです (記録バージョン %1)</translation>
    </message>
    <message>
        <source>There is no progress record.</source>
        <translation>学習記録がありません。</translation>
    </message>
    <message>
        <source>Tonewick cannot store your last check in the progress record %1: %2. It is kept in memory, with any that follow, and stored as soon as the disk allows; if Tonewick ends before then, they are lost.</source>
        <extracomment>%1 is the record&apos;s file, %2 why the disk takes no more</extracomment>
        <translation>Tonewick は最後の採点を学習記録 %1 に保存できません: %2。これ以降の採点とともにメモリに保持し、ディスクが許せばすぐに保存します。それまでに Tonewick が終了すると失われます。</translation>
    </message>
    <message>
        <source>Tonewick could not store your last check in the progress record %1; it is lost.</source>
        <translation>Tonewick は最後の採点を学習記録 %1 に保存できませんでした。失われました。</translation>
    </message>
    <message numerus="yes">
        <source>%n checks could not be stored in %2 (%3) and are lost</source>
        <extracomment>said on the terminal as the program ends: %2 is the record&apos;s file, %3 why</extracomment>
        <translation>
            <numerusform>%n 回分の採点を %2 に保存できず (%3)、失われました</numerusform>
        </translation>
    </message>
    <message>
        <source>no answer to a check</source>
        <extracomment>what the record&apos;s check of its file says when the database answers nothing</extracomment>
        <translation>チェックに応答がありません</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>エクスポートは取り消されました。</translation>
    </message>
    <message>
        <source>The record&apos;s letter-case rule could not be set up.</source>
        <translation>記録の大文字・小文字の規則を設定できませんでした。</translation>
    </message>
    <message>
        <source>It was written by a later Tonewick (record version %1).</source>
        <translation>新しいバージョンの Tonewick が書いたものです (記録バージョン %1)。</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>開始日(&amp;F):</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>終了日(&amp;T):</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>練習(&amp;D):</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>All drills</source>
        <translation>すべての練習</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>レッスン</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>送信練習</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>スプリント</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>判読</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV をエクスポート</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV をエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>文字(&amp;H)</translation>
    </message>
    <message>
        <source>Accuracy per character, scrolled sideways</source>
        <translation>文字ごとの正答率 (横スクロール)</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>文字ごとの正答率 (苦手な順)</translation>
    </message>
    <message>
        <source>Da&amp;ys</source>
        <translation>日ごと(&amp;Y)</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>日ごとの正答率と送信文字数</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>送信(&amp;S)</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>日ごとの打鍵評価と速度</translation>
    </message>
    <message>
        <source>Spacin&amp;g</source>
        <translation>間隔(&amp;G)</translation>
    </message>
    <message>
        <source>Spaces per day, in dits</source>
        <translation>日ごとの間隔 (短点単位)</translation>
    </message>
    <message>
        <source>S&amp;print</source>
        <translation>スプリント(&amp;P)</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>日ごとのスプリント</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>判読(&amp;R)</translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation>日ごとの判読練習</translation>
    </message>
    <message>
        <source>Most frequent &amp;confusions:</source>
        <translation>よくある取り違え(&amp;C):</translation>
    </message>
    <message>
        <source>Most frequent confusions</source>
        <translation>よくある取り違え</translation>
    </message>
    <message>
        <source>Figures as te&amp;xt:</source>
        <translation>数値をテキストで(&amp;X):</translation>
    </message>
    <message>
        <source>Figures as text</source>
        <translation>数値をテキストで</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>what a chart says to a screen reader when the record has nothing for it</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>%1 にエクスポートしています...</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>%1 にエクスポートしました。</translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation>エクスポートに失敗しました: %1</translation>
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
        <translation>日ごとの QSO</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>%1 copied as %2</source>
        <translation>%1 を %2 と書き取り</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 の書き漏れ</translation>
    </message>
    <message>
        <source>extra %1</source>
        <translation>余分な %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>グループ %1</translation>
    </message>
    <message>
        <source> Your copy ran far past what was sent: its last %L1 characters were not checked.</source>
        <translation> 書き取りが送信内容よりかなり長くなっています: 最後の %L1 文字は採点していません。</translation>
    </message>
    <message>
        <source>Group %1: %2.</source>
        <translation>グループ %1: %2。</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>誤りはありません。</translation>
    </message>
    <message>
        <source>Each group shows what was sent above your copy. Under a mistake: x wrong, ^ missed, + extra; _ stands for a character missing in a row. Choose a group to hear it again.</source>
        <translation>各グループは送信内容の下にあなたの書き取りを表示します。誤りの下に: x 誤り、^ 書き漏れ、+ 余分。_ は連続して抜けた文字を表します。グループを選ぶともう一度聞けます。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is what the export writes: &quot;the loaded file cq.txt&quot;, &quot;the last groups of lesson 5&quot;</extracomment>
        <translation>%1 をエクスポート</translation>
    </message>
    <message>
        <source>WAV audio (*.wav)</source>
        <translation>WAV 音声 (*.wav)</translation>
    </message>
    <message>
        <source>FLAC audio (*.flac)</source>
        <translation>FLAC 音声 (*.flac)</translation>
    </message>
    <message>
        <source>Ogg Vorbis audio (*.ogg)</source>
        <translation>Ogg Vorbis 音声 (*.ogg)</translation>
    </message>
    <message>
        <source>MIDI file (*.mid)</source>
        <translation>MIDI ファイル (*.mid)</translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation>MP3 音声 (*.mp3)</translation>
    </message>
    <message>
        <source>Opus audio (*.opus)</source>
        <translation>Opus 音声 (*.opus)</translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · locked · %3</source>
        <translation>レッスン %1 · 新 %2 · 未解放 · %3</translation>
    </message>
    <message>
        <source>best %1 %</source>
        <translation>最高 %1%</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>まだ採点なし</translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · %3 · %4</source>
        <translation>レッスン %1 · 新 %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>文字ごとの正答率 (苦手な順)</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>正答率 (%)</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>日ごとの正答率と送信文字数</translation>
    </message>
    <message>
        <source>Characters sent</source>
        <translation>送信文字数</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>日ごとの打鍵評価と速度</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>打鍵評価</translation>
    </message>
    <message>
        <source>Speed (WPM)</source>
        <translation>速度 (WPM)</translation>
    </message>
    <message>
        <source>Spaces per day, in dits (ideal 1, 3 and 7)</source>
        <translation>日ごとの間隔 (短点単位、理想は 1、3、7)</translation>
    </message>
    <message>
        <source>Between elements</source>
        <translation>要素間</translation>
    </message>
    <message>
        <source>Between characters</source>
        <translation>文字間</translation>
    </message>
    <message>
        <source>Between words</source>
        <translation>語間</translation>
    </message>
    <message>
        <source>Space (dits)</source>
        <translation>間隔 (短点)</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>日ごとのスプリント</translation>
    </message>
    <message>
        <source>Best points</source>
        <translation>最高得点</translation>
    </message>
    <message>
        <source>Highest speed (WPM)</source>
        <translation>最高速度 (WPM)</translation>
    </message>
    <message>
        <source>Top speed (WPM)</source>
        <translation>最高速度 (WPM)</translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation>日ごとの判読練習</translation>
    </message>
    <message>
        <source>Answered in time (%)</source>
        <translation>時間内の回答 (%)</translation>
    </message>
    <message>
        <source>In time (%)</source>
        <translation>時間内 (%)</translation>
    </message>
    <message>
        <source>Median reaction time (ms)</source>
        <translation>反応時間の中央値 (ms)</translation>
    </message>
    <message>
        <source>Reaction (ms)</source>
        <translation>反応 (ms)</translation>
    </message>
    <message>
        <source>%1 WPM characters · %2 WPM effective · %3 ms per tick</source>
        <translation>文字速度 %1 WPM · 実効 %2 WPM · 1 ティック %3 ms</translation>
    </message>
    <message>
        <source>This box holds at most %L1 characters: the rest of what was pasted or typed was left out.</source>
        <translation>この欄に入るのは最大 %L1 文字です: 貼り付けまたは入力したものの残りは省きました。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right: %2 %</source>
        <extracomment>%1 of the characters sent were copied right, %2 is the share in per cent</extracomment>
        <translation>
            <numerusform>送信した %n 文字中 %1 文字正解: %2%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right, %2 extra: %3 %</source>
        <extracomment>%2 is how many characters were copied where none was sent; they count against the score.</extracomment>
        <translation>
            <numerusform>送信した %n 文字中 %1 文字正解、余分 %2 文字: %3%</numerusform>
        </translation>
    </message>
    <message>
        <source>QSOs per day</source>
        <translation>日ごとの QSO</translation>
    </message>
    <message>
        <source>Log fields right (%)</source>
        <translation>ログ欄の正答率 (%)</translation>
    </message>
    <message>
        <source>Fields right (%)</source>
        <translation>欄の正答率 (%)</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSO</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>You logged</source>
        <translation>あなたの記録</translation>
    </message>
    <message>
        <source>right</source>
        <translation>正しい</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>誤り</translation>
    </message>
    <message>
        <source>%1: sent %2, you logged %3, %4.</source>
        <extracomment>A log&apos;s field checked: &quot;Name: sent BOB, you logged ROB, wrong.&quot;</extracomment>
        <translation>%1: 送信 %2、あなたの記録 %3、%4。</translation>
    </message>
    <message>
        <source>What the partner copied of you</source>
        <translation>相手局があなたの送信をどう受信したか</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>送信 %1</translation>
    </message>
    <message>
        <source>%1, copied as: %2.</source>
        <translation>%1、受信内容: %2。</translation>
    </message>
    <message>
        <source>%1: you meant %2; the partner copied %3. %4 %5</source>
        <translation>%1: 送るつもりだったもの %2、相手局の受信 %3。%4 %5</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>コール %1</translation>
    </message>
    <message>
        <source>The partner logged you as: %1.</source>
        <translation>相手局のあなたの記録: %1。</translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>あなたの書き取り</translation>
    </message>
    <message>
        <source>You wrote no copy.</source>
        <translation>書き取りがありません。</translation>
    </message>
    <message>
        <source>Your copy: %1 %2</source>
        <translation>あなたの書き取り: %1 %2</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>相手局</translation>
    </message>
    <message>
        <source>First station</source>
        <translation>1 局目</translation>
    </message>
    <message>
        <source>Second station</source>
        <translation>2 局目</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>コール</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>公園</translation>
    </message>
    <message>
        <source>You logged your report as sent: %1.</source>
        <translation>送ったとおりにレポートを記録しました: %1。</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>打鍵評価 %1/100</translation>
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
        <translation>種類(&amp;K):</translation>
    </message>
    <message>
        <source>Kind of QSO</source>
        <translation>QSO の種類</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>モード(&amp;M):</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Work a partner</source>
        <translation>相手局と交信する</translation>
    </message>
    <message>
        <source>Copy a QSO</source>
        <translation>QSO を書き取る</translation>
    </message>
    <message>
        <source>&amp;Who calls CQ:</source>
        <translation>CQ を出す局(&amp;W):</translation>
    </message>
    <message>
        <source>Who calls CQ</source>
        <translation>CQ を出す局</translation>
    </message>
    <message>
        <source>The partner calls CQ</source>
        <translation>相手局が CQ を出す</translation>
    </message>
    <message>
        <source>I call CQ</source>
        <translation>自分が CQ を出す</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>レベル(&amp;L):</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>1: plain words, at your speed</source>
        <translation>1: 平易な言葉、自分の速度で</translation>
    </message>
    <message>
        <source>2: abbreviations, near your speed, fading</source>
        <translation>2: 略語、自分に近い速度、フェージングあり</translation>
    </message>
    <message>
        <source>3: more of both, and a second station calling</source>
        <translation>3: どちらも増え、2 局目も呼んでくる</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>速度(&amp;D):</translation>
    </message>
    <message>
        <source>Your speed in words per minute</source>
        <translation>自分の速度 (WPM)</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>Ke&amp;yer:</source>
        <translation>エレキー(&amp;Y):</translation>
    </message>
    <message>
        <source>Keyer</source>
        <translation>エレキー</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>縦振り電鍵</translation>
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
        <translation>パドルを左右逆に(&amp;V)</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>パドルを左右逆に</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>採点(&amp;H)</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>採点</translation>
    </message>
    <message>
        <source>QSO status</source>
        <translation>QSO の状況</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . / (with the focus anywhere but in a text box)</source>
        <translation>縦振り電鍵: Space または左 Ctrl · パドル: 左/右 Ctrl、[ ]、. / (テキスト欄以外にフォーカスがあるとき)</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>キーイングに使うキー</translation>
    </message>
    <message>
        <source>Your &amp;over:</source>
        <translation>自局の送信(&amp;O):</translation>
    </message>
    <message>
        <source>Your over, keyed by the program on Enter</source>
        <translation>自局の送信。Enter でプログラムがキーイングします</translation>
    </message>
    <message>
        <source>Se&amp;nd</source>
        <translation>送信(&amp;N)</translation>
    </message>
    <message>
        <source>Send your over</source>
        <translation>自局の送信を送る</translation>
    </message>
    <message>
        <source>&amp;Copy:</source>
        <translation>書き取り(&amp;C):</translation>
    </message>
    <message>
        <source>Your copy of what you hear</source>
        <translation>聞こえたものの書き取り</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>コール</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <source>Number or park</source>
        <translation>番号または公園</translation>
    </message>
    <message>
        <source>&amp;Partner:</source>
        <translation>相手局(&amp;P):</translation>
    </message>
    <message>
        <source>Partner&apos;s call</source>
        <translation>相手局のコール</translation>
    </message>
    <message>
        <source>Partner&apos;s RST</source>
        <translation>相手局の RST</translation>
    </message>
    <message>
        <source>Partner&apos;s name</source>
        <translation>相手局の名前</translation>
    </message>
    <message>
        <source>Partner&apos;s QTH</source>
        <translation>相手局の QTH</translation>
    </message>
    <message>
        <source>Partner&apos;s number or park</source>
        <translation>相手局の番号または公園</translation>
    </message>
    <message>
        <source>Second stat&amp;ion:</source>
        <translation>2 局目(&amp;I):</translation>
    </message>
    <message>
        <source>Second station&apos;s call</source>
        <translation>2 局目のコール</translation>
    </message>
    <message>
        <source>Second station&apos;s RST</source>
        <translation>2 局目の RST</translation>
    </message>
    <message>
        <source>Second station&apos;s name</source>
        <translation>2 局目の名前</translation>
    </message>
    <message>
        <source>Second station&apos;s QTH</source>
        <translation>2 局目の QTH</translation>
    </message>
    <message>
        <source>Second station&apos;s number or park</source>
        <translation>2 局目の番号または公園</translation>
    </message>
    <message>
        <source>RST s&amp;ent:</source>
        <translation>送った RST(&amp;E):</translation>
    </message>
    <message>
        <source>RST you sent</source>
        <translation>送った RST</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>結果(&amp;R):</translation>
    </message>
    <message>
        <source>Result of the QSO</source>
        <translation>QSO の結果</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the QSO data…</source>
        <translation>QSO データを読み込んでいます…</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>あなたの番です。</translation>
    </message>
    <message>
        <source>No QSO can be made: the QSO data could not be read (%1).</source>
        <translation>QSO できません: QSO データを読み込めませんでした (%1)。</translation>
    </message>
    <message>
        <source>Some of the QSO data was left out: %1.</source>
        <translation>QSO データの一部を省きました: %1。</translation>
    </message>
    <message>
        <source>Choose a kind of QSO and press Start.</source>
        <translation>QSO の種類を選んで「開始」を押してください。</translation>
    </message>
    <message>
        <source>&amp;First station:</source>
        <translation>1 局目(&amp;F):</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>公園</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Listen: the partner calls CQ. Answer it with its call and yours, by key or under Your over.</source>
        <translation>聞いてください: 相手局が CQ を出しています。キーで、または「自局の送信」に入力して、相手のコールと自局のコールで応答します。</translation>
    </message>
    <message>
        <source>Call CQ, by key or typed under Your over.</source>
        <translation>キーで、または「自局の送信」に入力して CQ を出します。</translation>
    </message>
    <message>
        <source>Copy the QSO: write what you hear under Copy, and the log of both stations.</source>
        <translation>QSO を書き取ります: 聞こえたものを「書き取り」に、両局のログを書きます。</translation>
    </message>
    <message>
        <source>The QSO is over. Fill in the log and your copy, then Check.</source>
        <translation>QSO が終わりました。ログと書き取りを記入して「採点」を押してください。</translation>
    </message>
    <message>
        <source>The partner is sending.</source>
        <translation>相手局が送信中です。</translation>
    </message>
    <message>
        <source>Stopped. Fill in the log and your copy, then Check.</source>
        <translation>停止しました。ログと書き取りを記入して「採点」を押してください。</translation>
    </message>
</context>
<context>
    <name>RecognitionWindow</name>
    <message>
        <source>Recognition</source>
        <translation>判読</translation>
    </message>
    <message>
        <source>Answer &amp;window:</source>
        <translation>回答時間(&amp;W):</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Answer window</source>
        <translation>回答時間</translation>
    </message>
    <message>
        <source>Seconds from the end of a character within which its key counts as in time</source>
        <translation>文字の終わりから、キー入力が時間内と数えられる秒数</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Starts sounding characters; type each one as you recognise it</source>
        <translation>文字を鳴らし始めます。判読したら 1 文字ずつ入力してください</translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation>停止(&amp;T) (Esc)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stops and shows the result</source>
        <translation>停止して結果を表示します</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s characters to a sound or MIDI file, with a text answer key beside it</source>
        <translation>最後の練習の文字を音声または MIDI ファイルに書き出し、テキストの解答を添えます</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>キー(&amp;K):</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Type the character you heard; no Enter needed</source>
        <translation>聞こえた文字を入力します。Enter は不要です</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>結果(&amp;U):</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Per character, slowest first: the share answered in time and the median reaction time</source>
        <translation>文字ごと (遅い順): 時間内に回答した割合と反応時間の中央値</translation>
    </message>
    <message>
        <source>No characters are unlocked yet.</source>
        <translation>まだ解放された文字がありません。</translation>
    </message>
    <message>
        <source>It was %1: type %1 to go on.</source>
        <translation>%1 でした: %1 を入力すると続きます。</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>まだ回答がありません。</translation>
    </message>
    <message>
        <source>Per character, slowest first:</source>
        <translation>文字ごと (遅い順):</translation>
    </message>
    <message numerus="yes">
        <source>%n answered</source>
        <translation>
            <numerusform>%n 回答</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), no key</source>
        <extracomment>%1 is the character, %2 the share of its answers in time, %3 of %4 came in time</extracomment>
        <translation>%1: 時間内 %2% (%4 回中 %3 回)、キー入力なし</translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), median %5 ms</source>
        <extracomment>as above, and %5 the median reaction time in milliseconds</extracomment>
        <translation>%1: 時間内 %2% (%4 回中 %3 回)、中央値 %5 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n in time.</source>
        <extracomment>%1 of the answers came in time</extracomment>
        <translation>
            <numerusform>%n 回中 %1 回が時間内。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendingWindow</name>
    <message>
        <source>Sending</source>
        <translation>送信練習</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>キー(&amp;K):</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>縦振り電鍵</translation>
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
        <translation>速度(&amp;D):</translation>
    </message>
    <message>
        <source>Keyer speed in words per minute</source>
        <translation>エレキーの速度 (WPM)</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>&amp;Reverse paddles</source>
        <translation>パドルを左右逆に(&amp;R)</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>パドルを左右逆に</translation>
    </message>
    <message>
        <source>&amp;MIDI input:</source>
        <translation>MIDI 入力(&amp;M):</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI 入力</translation>
    </message>
    <message>
        <source>MIDI input status</source>
        <translation>MIDI 入力の状態</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>テキスト(&amp;T):</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>送信するテキスト</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . /</source>
        <translation>縦振り電鍵: Space または左 Ctrl · パドル: 左/右 Ctrl、[ ]、. /</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>キーイングに使うキー</translation>
    </message>
    <message>
        <source>MIDI notes that key</source>
        <translation>キーイングに使う MIDI ノート</translation>
    </message>
    <message>
        <source>&amp;New groups</source>
        <translation>新しいグループ(&amp;N)</translation>
    </message>
    <message>
        <source>New groups</source>
        <translation>新しいグループ</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>採点(&amp;C)</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>採点</translation>
    </message>
    <message>
        <source>Decoded text</source>
        <translation>解読したテキスト</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>打鍵評価</translation>
    </message>
    <message>
        <source>Fist report</source>
        <translation>打鍵レポート</translation>
    </message>
    <message>
        <source>Characters keyed least evenly</source>
        <translation>最もむらのあった文字</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Picture of what was keyed</source>
        <translation>キーイングした符号の図</translation>
    </message>
    <message>
        <source>MIDI key adapter: note %1 keys the tone itself; notes %2 and %3 (or %4 and %5) are the dit and dah paddles; Note On and Note Off on any channel.</source>
        <extracomment>The MIDI notes a key adapter sends, from the adapters&apos; one table.</extracomment>
        <translation>MIDI キーアダプター: ノート %1 はトーンそのものをキーイングし、ノート %2 と %3 (または %4 と %5) は短点と長点のパドルです。どのチャンネルの Note On と Note Off でも受け付けます。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Nothing was keyed, so there is nothing to check.</source>
        <translation>何もキーイングされていないので、採点するものがありません。</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>打鍵評価 %1/100</translation>
    </message>
    <message>
        <source>Least even: %1</source>
        <translation>最もむらのあった文字: %1</translation>
    </message>
    <message>
        <source>Each mark and space keyed as a bar, the ideal timing beneath; the least even are red and flagged. %1</source>
        <translation>キーイングした符号と間隔をそれぞれ棒で、その下に理想のタイミングを示します。むらの大きいものは赤で示します。%1</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <extracomment>the fist report read out: %1 the score, %2 the table&apos;s rows, %3 the least even characters (or nothing)</extracomment>
        <translation>%1。%2 %3</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Tonewick cannot save its settings in %1: %2. What you change stays in use until Tonewick ends, and is saved as soon as the file can be written.</source>
        <extracomment>%1 is the settings file, %2 why it cannot be written</extracomment>
        <translation>Tonewick は設定を %1 に保存できません: %2。変更した内容は Tonewick の終了まで有効で、ファイルに書き込めるようになりしだい保存します。</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>ファイルに書き込めません</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>音の高さ(&amp;P):</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>音の高さ</translation>
    </message>
    <message>
        <source>&amp;Instrument:</source>
        <translation>楽器(&amp;I):</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>楽器</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>音量(&amp;V):</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Synthesizer &amp;level:</source>
        <translation>シンセのレベル(&amp;L):</translation>
    </message>
    <message>
        <source>Built-in synthesizer level</source>
        <translation>内蔵シンセサイザーのレベル</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>&amp;Effective speed (Farnsworth):</source>
        <translation>実効速度 (ファーンズワース)(&amp;E):</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>実効速度 (ファーンズワース)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>&amp;Tone pitch:</source>
        <translation>トーン周波数(&amp;T):</translation>
    </message>
    <message>
        <source>Click-free tone pitch</source>
        <translation>クリックのないトーンの周波数</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Rise ti&amp;me:</source>
        <translation>立ち上がり時間(&amp;M):</translation>
    </message>
    <message>
        <source>Click-free tone rise time</source>
        <translation>クリックのないトーンの立ち上がり時間</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Band conditions</source>
        <translation>バンドコンディション</translation>
    </message>
    <message>
        <source>&amp;Noise</source>
        <translation>ノイズ(&amp;N)</translation>
    </message>
    <message>
        <source>Band noise</source>
        <translation>バンドノイズ</translation>
    </message>
    <message>
        <source>Signal to noise and the receiver filter shape the noise</source>
        <translation>S/N 比と受信フィルターがノイズを形づくります</translation>
    </message>
    <message>
        <source>Si&amp;gnal to noise:</source>
        <translation>S/N 比(&amp;G):</translation>
    </message>
    <message>
        <source>Signal-to-noise ratio in 500 Hz</source>
        <translation>500 Hz 幅での S/N 比</translation>
    </message>
    <message>
        <source>Receiver &amp;filter:</source>
        <translation>受信フィルター(&amp;F):</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth</source>
        <translation>受信フィルターの帯域幅</translation>
    </message>
    <message>
        <source>Fa&amp;ding (QSB):</source>
        <translation>フェージング (QSB)(&amp;D):</translation>
    </message>
    <message>
        <source>Fading</source>
        <translation>フェージング</translation>
    </message>
    <message>
        <source>&amp;Static (QRN):</source>
        <translation>空電 (QRN)(&amp;S):</translation>
    </message>
    <message>
        <source>Static crashes</source>
        <translation>空電</translation>
    </message>
    <message>
        <source>Other stations (&amp;QRM):</source>
        <translation>他局 (QRM)(&amp;Q):</translation>
    </message>
    <message>
        <source>Other stations</source>
        <translation>他局</translation>
    </message>
    <message>
        <source>P&amp;review</source>
        <translation>試聴(&amp;R)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>試聴</translation>
    </message>
    <message>
        <source>Plays PARIS with the chosen sound at the current speed</source>
        <translation>選んだ音と現在の速度で PARIS を鳴らします</translation>
    </message>
    <message>
        <source>Lang&amp;uage:</source>
        <translation>言語(&amp;U):</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The language of the windows, from the next start of Tonewick</source>
        <translation>ウィンドウの言語 (次回の Tonewick 起動から)</translation>
    </message>
    <message>
        <source>Takes effect when Tonewick starts again.</source>
        <translation>Tonewick の次回起動時に有効になります。</translation>
    </message>
    <message>
        <source>Bre&amp;ak-in:</source>
        <translation>ブレークイン(&amp;A):</translation>
    </message>
    <message>
        <source>Break-in</source>
        <translation>ブレークイン</translation>
    </message>
    <message>
        <source>What the band and the stations do while you key</source>
        <translation>キーイング中にバンドと各局がどうするか</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>読み上げ</translation>
    </message>
    <message>
        <source>Spea&amp;king voice:</source>
        <translation>読み上げの声(&amp;K):</translation>
    </message>
    <message>
        <source>Speaking voice</source>
        <translation>読み上げの声</translation>
    </message>
    <message>
        <source>Speec&amp;h rate:</source>
        <translation>読み上げ速度(&amp;H):</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>読み上げ速度</translation>
    </message>
    <message>
        <source> words per minute</source>
        <translation> 語/分</translation>
    </message>
    <message>
        <source>Speech v&amp;olume:</source>
        <translation>読み上げ音量(&amp;O):</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>読み上げ音量</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Spell calls &amp;with:</source>
        <translation>コールのスペル読み(&amp;W):</translation>
    </message>
    <message>
        <source>Spell calls and characters with</source>
        <translation>コールと文字のスペル読みに使うもの</translation>
    </message>
    <message>
        <source>Say a&amp;bbreviations as their meaning (TNX: thanks)</source>
        <translation>略語を意味で読み上げる (TNX: thanks)(&amp;B)</translation>
    </message>
    <message>
        <source>Sa&amp;y the answer in drills:</source>
        <translation>練習で答えを読み上げる(&amp;Y):</translation>
    </message>
    <message>
        <source>Say the answer in drills</source>
        <translation>練習で答えを読み上げる</translation>
    </message>
    <message>
        <source>In the Lessons, Sprint and Recognition windows</source>
        <translation>レッスン、スプリント、判読の各ウィンドウで</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont; the package fluid-soundfont-gm provides one (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas. fluid-soundfont-gm is the name of a Debian package.</extracomment>
        <translation>内蔵シンセサイザーは General MIDI のサウンドフォントを見つけられませんでした。パッケージ fluid-soundfont-gm に含まれています (探した場所: %1)。Tonewick は音なしで続けます。</translation>
    </message>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas</extracomment>
        <translation>内蔵シンセサイザーは General MIDI のサウンドフォントを見つけられませんでした (探した場所: %1)。Tonewick は音なしで続けます。</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1. Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file</extracomment>
        <translation>内蔵シンセサイザーはサウンドフォント %1 を読み込めませんでした。Tonewick は音なしで続けます。</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1 (%2). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file; %2: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>内蔵シンセサイザーはサウンドフォント %1 を読み込めませんでした (%2)。Tonewick は音なしで続けます。</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started. Tonewick goes on without sound.</source>
        <translation>内蔵シンセサイザーを起動できませんでした。Tonewick は音なしで続けます。</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started (%1). Tonewick goes on without sound.</source>
        <extracomment>%1: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>内蔵シンセサイザーを起動できませんでした (%1)。Tonewick は音なしで続けます。</translation>
    </message>
    <message>
        <source>The built-in synthesizer has nothing to sound through: no sound server answered and no sound card could be opened (tried %1). Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;. Tonewick goes on without sound.</source>
        <extracomment>%1: the audio drivers tried (pulseaudio, alsa, ...), separated by commas. &quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>内蔵シンセサイザーには音を出す先がありません: サウンドサーバーが応答せず、サウンドカードも開けませんでした (試したもの: %1)。サウンドサーバー (PulseAudio または PipeWire) を起動するか、「構成」&gt;「MIDI デバイス」で MIDI ポートを選んでください。Tonewick は音なしで続けます。</translation>
    </message>
    <message>
        <source>The built-in synthesizer is not open.</source>
        <translation>内蔵シンセサイザーは開かれていません。</translation>
    </message>
    <message>
        <source>The built-in synthesizer does not take this MIDI message.</source>
        <translation>内蔵シンセサイザーはこの MIDI メッセージを受け付けません。</translation>
    </message>
    <message>
        <source>The built-in synthesizer refused a MIDI message.</source>
        <translation>内蔵シンセサイザーが MIDI メッセージを拒否しました。</translation>
    </message>
    <message>
        <source>The built-in synthesizer&apos;s sound output has stopped taking notes.</source>
        <translation>内蔵シンセサイザーの音声出力がノートを受け付けなくなりました。</translation>
    </message>
    <message>
        <source>The sound server has gone away, so the built-in synthesizer is silent. It sounds again as soon as a sound server runs. Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;.</source>
        <extracomment>&quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>サウンドサーバーがなくなったため、内蔵シンセサイザーは鳴りません。サウンドサーバーが動き出せばすぐにまた鳴ります。サウンドサーバー (PulseAudio または PipeWire) を起動するか、「構成」&gt;「MIDI デバイス」で MIDI ポートを選んでください。</translation>
    </message>
</context>
<context>
    <name>SpokenSetDialog</name>
    <message>
        <source>Export spoken set</source>
        <translation>音声セットをエクスポート</translation>
    </message>
    <message>
        <source>Each item is sent in Morse, then said, then sent again: a set to copy by ear, anywhere.</source>
        <translation>各問題をモールスで送り、読み上げ、もう一度送ります: どこでも耳で書き取れるセットです。</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>出どころ(&amp;S):</translation>
    </message>
    <message>
        <source>Source of the items</source>
        <translation>問題の出どころ</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>ファイル(&amp;F):</translation>
    </message>
    <message>
        <source>Text or list file</source>
        <translation>テキストまたはリストファイル</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>ファイルを参照</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>レッスン(&amp;L):</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>レッスン</translation>
    </message>
    <message>
        <source>How ma&amp;ny:</source>
        <translation>個数(&amp;N):</translation>
    </message>
    <message>
        <source>How many words or callsigns</source>
        <translation>単語またはコールサインの数</translation>
    </message>
    <message>
        <source>Character spee&amp;d:</source>
        <translation>文字速度(&amp;D):</translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation>文字速度</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>Effecti&amp;ve speed:</source>
        <translation>実効速度(&amp;V):</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>実効速度 (ファーンズワース)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Pa&amp;use around the voice:</source>
        <translation>読み上げ前後の間(&amp;U):</translation>
    </message>
    <message>
        <source>Pause around the voice</source>
        <translation>読み上げ前後の間</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>&amp;Gap between items:</source>
        <translation>問題の間隔(&amp;G):</translation>
    </message>
    <message>
        <source>Gap between items</source>
        <translation>問題の間隔</translation>
    </message>
    <message>
        <source>&amp;Morse sounds:</source>
        <translation>モールスの回数(&amp;M):</translation>
    </message>
    <message>
        <source>Times the Morse sounds</source>
        <translation>モールスを鳴らす回数</translation>
    </message>
    <message>
        <source>The first before the voice, the others after it</source>
        <translation>1 回目は読み上げの前、残りはその後</translation>
    </message>
    <message>
        <source> times</source>
        <translation> 回</translation>
    </message>
    <message>
        <source>Voice sa&amp;ys it:</source>
        <translation>読み上げの回数(&amp;Y):</translation>
    </message>
    <message>
        <source>Times the voice says it</source>
        <translation>読み上げる回数</translation>
    </message>
    <message>
        <source>Fi&amp;xed pitch:</source>
        <translation>固定の周波数(&amp;X):</translation>
    </message>
    <message>
        <source>Fixed pitch</source>
        <translation>固定の周波数</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>&amp;Random pitch per item (500 to 900 Hz)</source>
        <translation>問題ごとにランダムな周波数 (500〜900 Hz)(&amp;R)</translation>
    </message>
    <message>
        <source>Cour&amp;tesy tone between items</source>
        <translation>問題の間に合図音(&amp;T)</translation>
    </message>
</context>
<context>
    <name>SprintWindow</name>
    <message>
        <source>Sprint</source>
        <translation>スプリント</translation>
    </message>
    <message>
        <source>&amp;What is sent:</source>
        <translation>送る内容(&amp;W):</translation>
    </message>
    <message>
        <source>What is sent</source>
        <translation>送る内容</translation>
    </message>
    <message>
        <source>Generated callsigns, callsigns from a list file, common English words, or abbreviations and Q codes</source>
        <translation>生成したコールサイン、リストファイルのコールサイン、よく使う英単語、または略語と Q 符号</translation>
    </message>
    <message>
        <source>List &amp;file...</source>
        <translation>リストファイル(&amp;F)...</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>リストファイル</translation>
    </message>
    <message>
        <source>Chooses the file of callsigns, one a line</source>
        <translation>コールサインのファイル (1 行に 1 つ) を選びます</translation>
    </message>
    <message>
        <source>Start s&amp;peed:</source>
        <translation>開始速度(&amp;P):</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>開始速度</translation>
    </message>
    <message>
        <source>Words per minute of the first item</source>
        <translation>最初の問題の速度 (WPM)</translation>
    </message>
    <message>
        <source>Fi&amp;xed speed</source>
        <translation>速度固定(&amp;X)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>速度固定</translation>
    </message>
    <message>
        <source>Keeps the start speed for every item; such practice is kept apart from the best attempts</source>
        <translation>すべての問題で開始速度を保ちます。この練習はベスト記録とは別に記録します</translation>
    </message>
    <message>
        <source>Different p&amp;itch per item</source>
        <translation>問題ごとに音の高さを変える(&amp;I)</translation>
    </message>
    <message>
        <source>Different pitch per item</source>
        <translation>問題ごとに音の高さを変える</translation>
    </message>
    <message>
        <source>Sends each item up to seven semitones above or below the chosen pitch, as on a crowded band</source>
        <translation>混んだバンドのように、各問題を選んだ高さの上下 7 半音までずらして送ります</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Starts an attempt of 50 items</source>
        <translation>50 問の挑戦を始めます</translation>
    </message>
    <message>
        <source>&amp;Replay (F6)</source>
        <translation>もう一度(&amp;R) (F6)</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>もう一度</translation>
    </message>
    <message>
        <source>Sends the current item again; it then scores half</source>
        <translation>現在の問題をもう一度送ります。その問題の得点は半分になります</translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation>停止(&amp;T) (Esc)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ends the attempt</source>
        <translation>挑戦を終えます</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Writes the last attempt&apos;s items to a sound or MIDI file, with a text answer key beside it</source>
        <translation>最後の挑戦の問題を音声または MIDI ファイルに書き出し、テキストの解答を添えます</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>回答(&amp;A):</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Type what you heard and press Enter</source>
        <translation>聞こえたものを入力して Enter を押してください</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>結果(&amp;U):</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Every item: what was sent, what was typed with the differences marked, its speed and points; the total and the best attempts</source>
        <translation>各問題: 送られたもの、違いを示した入力内容、速度と得点。合計とベスト記録</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>生成したコールサイン</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>リストファイルのコールサイン</translation>
    </message>
    <message>
        <source>Common English words</source>
        <translation>よく使う英単語</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>略語と Q 符号</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>コールサインリスト</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>コールサインリスト (*.txt *.scp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Item %1 of %2 · %3 WPM · %4 points</source>
        <extracomment>%1 is the item&apos;s number, %2 how many there are, %3 its speed, %4 the points so far</extracomment>
        <translation>問題 %1/%2 · %3 WPM · %4 点</translation>
    </message>
    <message>
        <source>Sent</source>
        <extracomment>the headers of the table of answers: the item sent, what was typed, its speed, its points</extracomment>
        <translation>送信</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best attempts&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;ベスト記録&lt;/b&gt; (%1)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;まだありません&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 · %2 points · up to %3 WPM</source>
        <extracomment>a best sprint: %1 when it was, %2 its points, %3 its top speed</extracomment>
        <translation>%1 · %2 点 · 最高 %3 WPM</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;合計: %1 点&lt;/b&gt;、最高速度 %2 WPM&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM (practice: not among the best)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;合計: %1 点&lt;/b&gt;、最高速度 %2 WPM (練習: ベスト記録に含めません)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WPM</translation>
    </message>
    <message>
        <source>%1 (replayed)</source>
        <extracomment>an item&apos;s points when it was heard again, which halves them</extracomment>
        <translation>%1 (再送)</translation>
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
        <translation>アマチュア無線のフリーソフトウェア</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>The text file to play, as Load File chose it</source>
        <translation>再生するテキストファイル (「ファイルを読み込む」で選んだもの)</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>ファイル読み込み</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Read Blaster</source>
        <translation>Blaster 読み込み</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Tick length in milliseconds: left is faster, right slower</source>
        <translation>ティックの長さ (ミリ秒): 左ほど速く、右ほど遅くなります</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Sound_Device</source>
        <translation>サウンドデバイス(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Trainning</source>
        <translation>トレーニング(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation>構成(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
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
        <translation>キーボード(&amp;Y)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>レッスン(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>進捗(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>送信練習(&amp;S)</translation>
    </message>
    <message>
        <source>Spr&amp;int</source>
        <translation>スプリント(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>判読(&amp;R)</translation>
    </message>
    <message>
        <source>MIDI-Device</source>
        <translation>MIDI デバイス</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;About Tonewick 2</source>
        <translation>Tonewick 2 について(&amp;A)</translation>
    </message>
    <message>
        <source>Ac&amp;knowledges</source>
        <translation>謝辞(&amp;K)</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>ファイルを読み込む</translation>
    </message>
    <message>
        <source>the loaded file %1</source>
        <translation>読み込んだファイル %1</translation>
    </message>
    <message>
        <source>the Morse heard last</source>
        <translation>最後に聞いたモールス</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Acknowledges</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>There is nothing to export yet: open a text file or play a drill first</source>
        <translation>まだエクスポートするものがありません: 先にテキストファイルを開くか、練習を再生してください</translation>
    </message>
    <message>
        <source>Export s&amp;poken set...</source>
        <translation>音声セットをエクスポート(&amp;P)...</translation>
    </message>
    <message>
        <source>Pile-&amp;up</source>
        <translation>パイルアップ(&amp;U)</translation>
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
        <translation>ファイルを読み込む</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Enter opens the folder chosen</source>
        <translation>Enter で選んだフォルダーを開きます</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Enter loads the file chosen</source>
        <translation>Enter で選んだファイルを読み込みます</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Enter loads the file named</source>
        <translation>Enter で名前を入力したファイルを読み込みます</translation>
    </message>
    <message>
        <source>Text Files|*.txt|All files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its masks, parted by &quot;|&quot;: translate the descriptions, keep the masks and every &quot;|&quot;</extracomment>
        <translation>テキストファイル|*.txt|すべてのファイル (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Type to hear</source>
        <translation>入力して聞く</translation>
    </message>
    <message>
        <source>Every letter, digit and mark typed here sounds its code</source>
        <translation>ここで入力した英字・数字・記号がそれぞれの符号で鳴ります</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>英字</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Simbols</source>
        <translation>記号</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Number of</source>
        <extracomment>The first line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation>文字の</translation>
    </message>
    <message>
        <source>Characters</source>
        <extracomment>The second line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation>数</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>文字数</translation>
    </message>
    <message>
        <source>Generate a New Sequence</source>
        <translation>新しい文字列を作る</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>聞く</translation>
    </message>
    <message>
        <source>Write here the sequence you heard: </source>
        <translation>聞こえた文字列をここに書いて、</translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>あなたの書き取り</translation>
    </message>
    <message>
        <source>Write the sequence you heard, then press Verify</source>
        <translation>聞こえた文字列を書いて「確認」を押してください</translation>
    </message>
    <message>
        <source>and press Verify. </source>
        <extracomment>The second line of the instruction over the answer box, after &quot;Write here the sequence you heard&quot;</extracomment>
        <translation>「確認」を押してください。 </translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>If you already can&apos;t</source>
        <extracomment>Lines of one sentence beside the Show button, each a label of its own: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>どうしても</translation>
    </message>
    <message>
        <source>discover the sequence</source>
        <extracomment>The second line of the sentence beside the Show button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>分からないときは</translation>
    </message>
    <message>
        <source>press this button : </source>
        <extracomment>The last line of the sentence beside the Show button, before the button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>このボタンを押す : </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>The sequence</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>Weak characters more often</source>
        <translation>苦手な文字を多めに</translation>
    </message>
    <message>
        <source>Draws each character in proportion to how often it was missed or confused in its recent checks</source>
        <translation>最近の採点で書き漏れや取り違えが多かった文字ほど多く出します</translation>
    </message>
    <message>
        <source>Your copy checked</source>
        <translation>採点したあなたの書き取り</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the verdict when the copy is the sequence</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>誤り</translation>
    </message>
</context>
<context>
    <name>tonewick::app::ExportRunner</name>
    <message>
        <source>Exporting %1</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>%1 をエクスポート中</translation>
    </message>
    <message>
        <source>Exporting %1 to %2</source>
        <extracomment>%1 is what is exported (&quot;the loaded file cq.txt&quot;), %2 the file written</extracomment>
        <translation>%1 を %2 にエクスポート中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::FileLoadProgress</name>
    <message>
        <source>Loading %1</source>
        <translation>%1 を読み込み中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::KeyedTimelineView</name>
    <message>
        <source>Picture of what was keyed</source>
        <translation>キーイングした符号の図</translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>実測</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>理想</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::OutputDialog</name>
    <message>
        <source>In use: %1</source>
        <translation>使用中: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Looking for sound outputs…</source>
        <translation>サウンド出力を探しています…</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <translation>%1 (使用中)</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SettingsDialog</name>
    <message>
        <source>A MIDI port plays now: Tone pitch, Rise time and the band conditions sound through the built-in synthesizer only (Config &gt; MIDI-Device).</source>
        <translation>いまは MIDI ポートで再生しています: トーン周波数、立ち上がり時間、バンドコンディションは内蔵シンセサイザーでのみ鳴ります (構成 &gt; MIDI デバイス)。</translation>
    </message>
    <message>
        <source>The click-free tone sounds at Tone pitch; Pitch is the other instruments&apos; MIDI note.</source>
        <translation>クリックのないトーンはトーン周波数で鳴ります。音の高さは他の楽器の MIDI ノートです。</translation>
    </message>
    <message>
        <source>Tone pitch and Rise time shape the click-free tone, the first instrument.</source>
        <translation>トーン周波数と立ち上がり時間で、最初の楽器であるクリックのないトーンを調整します。</translation>
    </message>
    <message>
        <source>The ratio and the filter below shape it.</source>
        <translation>下の S/N 比とフィルターで調整します。</translation>
    </message>
    <message>
        <source>The ratio and the filter need noise.</source>
        <translation>S/N 比とフィルターにはノイズが必要です。</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Slow (about 0.1 Hz)</source>
        <translation>遅い (約 0.1 Hz)</translation>
    </message>
    <message>
        <source>Fast (about 1 Hz)</source>
        <translation>速い (約 1 Hz)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>少し</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>多い</translation>
    </message>
    <message>
        <source>Sine, click-free</source>
        <translation>正弦波、クリックなし</translation>
    </message>
    <message>
        <source>Sine, click-free (built-in synthesizer only)</source>
        <translation>正弦波、クリックなし (内蔵シンセサイザーのみ)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a General MIDI program: its number and its name, which stays in English, as synthesizers show it</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bank %1 · %2 %3</source>
        <translation>バンク %1 · %2 %3</translation>
    </message>
    <message>
        <source>Bank %1 · %2</source>
        <translation>バンク %1 · %2</translation>
    </message>
    <message>
        <source>Characters at %1 WPM. A slower effective speed adds silence between characters and words.</source>
        <translation>文字は %1 WPM。実効速度を遅くすると、文字と語の間に無音が加わります。</translation>
    </message>
    <message>
        <source>As on the desktop (%1)</source>
        <extracomment>the first choice of language: the desktop&apos;s, whose own name is %1</extracomment>
        <translation>デスクトップに合わせる (%1)</translation>
    </message>
    <message>
        <source>Mute the receiver</source>
        <translation>受信音をミュート</translation>
    </message>
    <message>
        <source>Receiver 20 dB down</source>
        <translation>受信音を 20 dB 下げる</translation>
    </message>
    <message>
        <source>ITU spelling words (Kilo, One, Alpha)</source>
        <translation>ITU のフォネティック (Kilo, One, Alpha)</translation>
    </message>
    <message>
        <source>Letters (K, 1, A)</source>
        <translation>文字 (K, 1, A)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>After a miss only</source>
        <translation>間違えたときだけ</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>Looking for the installed voices…</source>
        <translation>インストール済みの声を探しています…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>a voice&apos;s name and its language: &quot;English (Great Britain) · en-gb&quot;</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (未インストール)</translation>
    </message>
    <message>
        <source>Speech cannot start: %1. The package espeak-ng-data holds the voices.</source>
        <translation>読み上げを開始できません: %1。声はパッケージ espeak-ng-data に含まれています。</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>声がインストールされていません</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed any more: choose another.</source>
        <translation>声「%1」はもうインストールされていません: 別の声を選んでください。</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <extracomment>the voice in use, by its identifier (&quot;en&quot;), while the installed voices are looked for</extracomment>
        <translation>%1（使用中）</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SpokenSetDialog</name>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Said by the voice &quot;%1&quot; at %2 words per minute (Config, Settings, Speech).</source>
        <translation>声「%1」で %2 語/分で読み上げます (構成、設定、読み上げ)。</translation>
    </message>
    <message>
        <source> time</source>
        <translation> 回</translation>
    </message>
    <message>
        <source> times</source>
        <translation> 回</translation>
    </message>
    <message>
        <source>Words of a text file</source>
        <translation>テキストファイルの単語</translation>
    </message>
    <message>
        <source>Characters of a lesson</source>
        <translation>レッスンの文字</translation>
    </message>
    <message>
        <source>Common words of a lesson</source>
        <translation>レッスンのよく使う単語</translation>
    </message>
    <message>
        <source>Callsigns, generated</source>
        <translation>コールサイン (生成)</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>リストファイルのコールサイン</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>略語と Q 符号</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>コールサインリスト</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>テキストファイル</translation>
    </message>
    <message>
        <source>Text files (*.txt *.scp);;All files (*)</source>
        <translation>テキストファイル (*.txt *.scp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Choose the file first (Browse...).</source>
        <translation>先にファイルを選んでください (参照...)。</translation>
    </message>
</context>
<context>
    <name>tonewick::playback::TonePlayer</name>
    <message>
        <source>The sound output &quot;%1&quot; is not there any more; Tonewick uses &quot;%2&quot; instead</source>
        <translation>サウンド出力「%1」はもうありません。代わりに「%2」を使います</translation>
    </message>
</context>
<context>
    <name>tonewick::speech::SpokenAnswers</name>
    <message>
        <source>The answer cannot be heard: %1</source>
        <translation>答えを再生できません: %1</translation>
    </message>
</context>
</TS>
