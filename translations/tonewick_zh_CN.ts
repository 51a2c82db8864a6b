<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;Version %2&lt;/p&gt;&lt;p&gt;A Morse code trainer for amateur-radio operators.&lt;/p&gt;&lt;p&gt;Sound output in use: %3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;&lt;p&gt;版本 %2&lt;/p&gt;&lt;p&gt;为业余无线电爱好者设计的莫尔斯电码训练程序。&lt;/p&gt;&lt;p&gt;正在使用的声音输出：%3&lt;/p&gt;&lt;p&gt;Qt %4&lt;br&gt;RtMidi %5&lt;br&gt;FluidSynth %6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 is built on these free libraries:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2: the windows. GNU Lesser General Public License v3.0 (LGPL-3.0).&lt;/li&gt;&lt;li&gt;RtMidi %3: the MIDI ports. The RtMidi licence (MIT-style).&lt;/li&gt;&lt;li&gt;FluidSynth %4: the built-in synthesizer. GNU Lesser General Public License v2.1 (LGPL-2.1).&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;%1 基于以下自由软件库构建：&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt %2：窗口。GNU Lesser General Public License v3.0 (LGPL-3.0)。&lt;/li&gt;&lt;li&gt;RtMidi %3：MIDI 端口。RtMidi 许可证（MIT 式）。&lt;/li&gt;&lt;li&gt;FluidSynth %4：内置合成器。GNU Lesser General Public License v2.1 (LGPL-2.1)。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>0 (off) or a number from %1 to %2</source>
        <extracomment>what --effective takes, after &quot;--effective must be&quot;</extracomment>
        <translation>0（关闭）或 %1 到 %2 之间的数</translation>
    </message>
    <message>
        <source>Write FILE as Morse code to OUT and exit. The type follows OUT&apos;s extension: .wav, .flac, .ogg, .mp3, .opus (audio) or .mid (MIDI).</source>
        <translation>将 FILE 以莫尔斯电码写入 OUT 后退出。格式取决于 OUT 的扩展名：.wav、.flac、.ogg、.mp3、.opus（音频）或 .mid（MIDI）。</translation>
    </message>
    <message>
        <source>OUT</source>
        <extracomment>the name the help gives the file --export writes</extracomment>
        <translation>OUT</translation>
    </message>
    <message>
        <source>Tick length in ms, %1 to %2 (a dit is two ticks).</source>
        <translation>节拍长度，单位 ms，%1 到 %2（一个点为两个节拍）。</translation>
    </message>
    <message>
        <source>MS</source>
        <extracomment>the value of --tick, in milliseconds</extracomment>
        <translation>MS</translation>
    </message>
    <message>
        <source>Character speed in words per minute, %1 to %2 (instead of --tick).</source>
        <translation>字符速度，单位为每分钟字数（WPM），%1 到 %2（代替 --tick）。</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>the value of --wpm, a number</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Effective speed in words per minute with longer gaps, %1 to %2; 0 is off.</source>
        <translation>加长间隔后的有效速度，单位 WPM，%1 到 %2；0 为关闭。</translation>
    </message>
    <message>
        <source>WPM</source>
        <extracomment>the value of --effective, in words per minute</extracomment>
        <translation>WPM</translation>
    </message>
    <message>
        <source>MIDI note of the tone, %1 to %2 (60 is middle C).</source>
        <translation>音调的 MIDI 音符，%1 到 %2（60 为中央 C）。</translation>
    </message>
    <message>
        <source>NOTE</source>
        <extracomment>the value of --pitch, a MIDI note number</extracomment>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>General MIDI program, %1 to %2 (81 is Lead 1, square).</source>
        <extracomment>&quot;Lead 1, square&quot; is the instrument&apos;s General MIDI name, which synthesizers show in English</extracomment>
        <translation>General MIDI 音色，%1 到 %2（81 为 Lead 1, square）。</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <extracomment>the value of --instrument, a General MIDI program number</extracomment>
        <translation>PROGRAM</translation>
    </message>
    <message>
        <source>List the sound outputs and exit.</source>
        <translation>列出声音输出后退出。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>the name the help gives the file to open; &quot;FILE&quot; in the texts above is the same</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>A text file.</source>
        <translation>一个文本文件。</translation>
    </message>
    <message>
        <source>--%1 must be %2</source>
        <extracomment>%1 is the option&apos;s name, %2 what it takes (&quot;a number from 12 to 120&quot;)</extracomment>
        <translation>--%1 必须是 %2</translation>
    </message>
    <message>
        <source>--%1 must be a whole number from %2 to %3</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 必须是 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>--export needs the text FILE to read</source>
        <translation>--export 需要一个要读取的文本 FILE</translation>
    </message>
    <message>
        <source>only one FILE can be exported at a time</source>
        <translation>一次只能导出一个 FILE</translation>
    </message>
    <message>
        <source>--tick and --wpm cannot be given together</source>
        <translation>--tick 与 --wpm 不能同时给出</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>%1 到 %2 之间的数</translation>
    </message>
    <message>
        <source>--%1 only goes with --export</source>
        <extracomment>%1 is the option&apos;s name</extracomment>
        <translation>--%1 只能与 --export 一起使用</translation>
    </message>
    <message>
        <source>only one FILE can be opened</source>
        <translation>只能打开一个 FILE</translation>
    </message>
    <message>
        <source>--%1 must be %2 or %3</source>
        <extracomment>%1 is the option&apos;s name, %2 and %3 the words it takes, typed as they stand</extracomment>
        <translation>--%1 必须是 %2 或 %3</translation>
    </message>
    <message>
        <source>--%1 must be one of %2</source>
        <extracomment>%1 is the option&apos;s name, %2 the bandwidths it takes (&quot;250, 500, 2400&quot;)</extracomment>
        <translation>--%1 必须是以下之一：%2</translation>
    </message>
    <message>
        <source>The click-free sine tone at HZ, %1 to %2 (instead of the instrument).</source>
        <extracomment>HZ is the name the help gives the option&apos;s value</extracomment>
        <translation>频率为 HZ 的无咔嗒声正弦音，%1 到 %2（代替乐器音色）。</translation>
    </message>
    <message>
        <source>HZ</source>
        <extracomment>the value of --tone and --filter, in hertz</extracomment>
        <translation>HZ</translation>
    </message>
    <message>
        <source>Rise and fall time of the click-free tone in ms, %1 to %2.</source>
        <translation>无咔嗒声音调的上升与下降时间，单位 ms，%1 到 %2。</translation>
    </message>
    <message>
        <source>Band noise at this signal-to-noise ratio in dB (noise counted in 500 Hz), %1 to %2.</source>
        <translation>按此信噪比（dB，噪声按 500 Hz 带宽计）加入频段噪声，%1 到 %2。</translation>
    </message>
    <message>
        <source>DB</source>
        <extracomment>the value of --snr, in decibels</extracomment>
        <translation>DB</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth in Hz: %1.</source>
        <translation>接收滤波器带宽（Hz）：%1。</translation>
    </message>
    <message>
        <source>Fading: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>衰落（QSB）：%1 或 %2。</translation>
    </message>
    <message>
        <source>RATE</source>
        <extracomment>the value of --qsb, how fast the signal fades</extracomment>
        <translation>RATE</translation>
    </message>
    <message>
        <source>Static crashes: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>天电干扰（QRN）：%1 或 %2。</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>the value of --qrn and --qrm, how much of it there is</extracomment>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>Other stations: %1 or %2.</source>
        <extracomment>%1 and %2 are the words the option takes, typed as they stand</extracomment>
        <translation>其他电台（QRM）：%1 或 %2。</translation>
    </message>
    <message>
        <source>Seed of the band&apos;s random draws: the same seed gives the same sound.</source>
        <translation>频段随机过程的种子：相同的种子产生相同的声音。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <extracomment>%1 is the file named on the command line, %2 why it cannot be read</extracomment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Exporting %1: %2%</source>
        <extracomment>a line that counts up while the command line exports: %1 is the file written, %2 how much of it is done, in per cent</extracomment>
        <translation>正在导出 %1：%2%</translation>
    </message>
    <message>
        <source>Tonewick, a Morse code trainer. Starts with FILE loaded; with --export, writes the Morse code of FILE (or a spoken set, with --spoken or --spoken-set) to OUT and exits, without a window.</source>
        <extracomment>FILE and OUT are the names the help gives the arguments</extracomment>
        <translation>Tonewick，莫尔斯电码训练程序。启动时载入 FILE；使用 --export 时，不打开窗口，将 FILE 的莫尔斯电码（或使用 --spoken、--spoken-set 时的语音组）写入 OUT 后退出。</translation>
    </message>
    <message>
        <source>--%1 must be a number of seconds from %2 to %3</source>
        <extracomment>%1: the option; %2 and %3: the range in seconds</extracomment>
        <translation>--%1 必须是 %2 到 %3 之间的秒数</translation>
    </message>
    <message>
        <source>--speed must be CHARACTERS or CHARACTERS/EFFECTIVE in WPM, characters from %1 to %2, effective from %3 up to the characters&apos; speed (&quot;25/10&quot;)</source>
        <extracomment>CHARACTERS and EFFECTIVE name the two speeds as the help does; %1 to %2: the range of the character speed; %3: the lowest effective speed</extracomment>
        <translation>--speed 必须是以 WPM 为单位的 CHARACTERS 或 CHARACTERS/EFFECTIVE，字符速度 %1 到 %2，有效速度从 %3 起且低于字符速度（“25/10”）</translation>
    </message>
    <message>
        <source>a spoken set takes either --spoken TEXTFILE or --spoken-set lesson|words|calls|abbreviations</source>
        <extracomment>TEXTFILE and lesson|words|calls|abbreviations as the help gives them</extracomment>
        <translation>语音组需要 --spoken TEXTFILE 或 --spoken-set lesson|words|calls|abbreviations 二者之一</translation>
    </message>
    <message>
        <source>--spoken-set must be lesson, words, calls or abbreviations</source>
        <extracomment>lesson, words, calls and abbreviations are the values, as typed</extracomment>
        <translation>--spoken-set 必须是 lesson、words、calls 或 abbreviations</translation>
    </message>
    <message>
        <source>--spoken-set %1 needs --lesson N (1 to %2)</source>
        <extracomment>%1: the value given to --spoken-set (lesson or words); %2: the last lesson</extracomment>
        <translation>--spoken-set %1 需要 --lesson N（1 到 %2）</translation>
    </message>
    <message>
        <source>--lesson goes with --spoken-set lesson or words</source>
        <translation>--lesson 只能与 --spoken-set lesson 或 words 一起使用</translation>
    </message>
    <message>
        <source>--list goes with --spoken-set calls</source>
        <translation>--list 只能与 --spoken-set calls 一起使用</translation>
    </message>
    <message>
        <source>--count goes with --spoken-set words or calls</source>
        <translation>--count 只能与 --spoken-set words 或 calls 一起使用</translation>
    </message>
    <message>
        <source>--speed and --%1 cannot be given together</source>
        <translation>--speed 与 --%1 不能同时给出</translation>
    </message>
    <message>
        <source>--random-pitch and --tone cannot be given together</source>
        <translation>--random-pitch 与 --tone 不能同时给出</translation>
    </message>
    <message>
        <source>--spelling must be itu or letters</source>
        <extracomment>itu and letters are the values, as typed</extracomment>
        <translation>--spelling 必须是 itu 或 letters</translation>
    </message>
    <message>
        <source>--%1 does not go with a spoken set, whose Morse is a sine: --tone HZ sets its pitch</source>
        <extracomment>HZ names the argument of --tone as the help does</extracomment>
        <translation>--%1 不能用于语音组，语音组的莫尔斯电码是正弦波：用 --tone HZ 设定其频率</translation>
    </message>
    <message>
        <source>a spoken set takes no FILE: --spoken names its text file</source>
        <extracomment>FILE names the argument as the help does</extracomment>
        <translation>语音组不接受 FILE：用 --spoken 指定其文本文件</translation>
    </message>
    <message>
        <source>With --export: a spoken set of TEXTFILE&apos;s words, each sent in Morse, then said, then sent again.</source>
        <translation>配合 --export：由 TEXTFILE 中的单词组成的语音组，每个单词先用莫尔斯电码发送，再朗读，再发送一次。</translation>
    </message>
    <message>
        <source>TEXTFILE</source>
        <extracomment>the name the help gives the argument of --spoken</extracomment>
        <translation>TEXTFILE</translation>
    </message>
    <message>
        <source>With --export: a spoken set of a lesson&apos;s characters (lesson), common words of a lesson (words), callsigns (calls) or the abbreviations and Q codes with their meanings (abbreviations).</source>
        <extracomment>lesson, words, calls and abbreviations are the values --spoken-set takes, as typed</extracomment>
        <translation>配合 --export：由某课的字符（lesson）、某课的常用单词（words）、呼号（calls）或缩略语与 Q 简语及其含义（abbreviations）组成的语音组。</translation>
    </message>
    <message>
        <source>KIND</source>
        <extracomment>the name the help gives the argument of --spoken-set</extracomment>
        <translation>KIND</translation>
    </message>
    <message>
        <source>The lesson of --spoken-set lesson or words, 1 to %1.</source>
        <extracomment>lesson and words are values of --spoken-set, as typed; %1: the last lesson</extracomment>
        <translation>--spoken-set lesson 或 words 的课程，1 到 %1。</translation>
    </message>
    <message>
        <source>The callsigns of --spoken-set calls from a list file, one a line (generated ones without it).</source>
        <translation>--spoken-set calls 的呼号取自名单文件，每行一个（不给则自动生成）。</translation>
    </message>
    <message>
        <source>How many words or callsigns, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the count when none is given</extracomment>
        <translation>单词或呼号的数量，%1 到 %2（初始为 %3）。</translation>
    </message>
    <message>
        <source>A spoken set&apos;s speed in WPM: characters, or characters/effective (&quot;25/10&quot;), exactly.</source>
        <translation>语音组的速度（WPM）：字符速度，或 字符速度/有效速度（“25/10”），按原样使用。</translation>
    </message>
    <message>
        <source>Seconds between the Morse and the voice, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the pause when none is given</extracomment>
        <translation>莫尔斯电码与朗读之间的秒数，%1 到 %2，初始为 %3。</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <extracomment>the name the help gives an argument in seconds</extracomment>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Seconds between two items, %1 to %2, %3 at first.</source>
        <extracomment>%1 to %2: the range in seconds; %3: the gap when none is given</extracomment>
        <translation>两个条目之间的秒数，%1 到 %2，初始为 %3。</translation>
    </message>
    <message>
        <source>How often each item&apos;s Morse sounds, %1 to %2 (%3 at first: before and after the voice).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>每个条目的莫尔斯电码播放次数，%1 到 %2（初始为 %3：朗读前后各一次）。</translation>
    </message>
    <message>
        <source>How often the voice says each item, %1 to %2 (%3 at first).</source>
        <extracomment>%1 to %2: the range; %3: the number when none is given</extracomment>
        <translation>每个条目的朗读次数，%1 到 %2（初始为 %3）。</translation>
    </message>
    <message>
        <source>Each item at a pitch of its own from %1 to %2 Hz, drawn from --seed.</source>
        <translation>每个条目使用各自的音调频率，%1 到 %2 Hz，由 --seed 抽取。</translation>
    </message>
    <message>
        <source>A short high tone between two items.</source>
        <translation>两个条目之间的一声短促高音。</translation>
    </message>
    <message>
        <source>The espeak-ng voice that speaks (see --list-voices; your settings&apos; at first).</source>
        <translation>朗读所用的 espeak-ng 语音（见 --list-voices；初始为设置中的语音）。</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>the name the help gives the argument of --voice</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>The voice&apos;s rate in words per minute, %1 to %2.</source>
        <translation>语音的语速，单位为每分钟单词数，%1 到 %2。</translation>
    </message>
    <message>
        <source>Calls and characters spelled with the ITU words (itu: &quot;Kilo One&quot;) or as letters (letters).</source>
        <extracomment>itu and letters are the values --spelling takes, as typed; &quot;Kilo One&quot; is the ITU spelling of K1, said in English</extracomment>
        <translation>呼号和字符用 ITU 拼读词（itu：“Kilo One”）或按字母（letters）拼读。</translation>
    </message>
    <message>
        <source>HOW</source>
        <extracomment>the name the help gives the argument of --spelling</extracomment>
        <translation>HOW</translation>
    </message>
    <message>
        <source>Abbreviations said as their meanings (TNX: &quot;thanks&quot;).</source>
        <extracomment>TNX is the abbreviation sent on the air; &quot;thanks&quot; what the voice says for it</extracomment>
        <translation>缩略语按其含义朗读（TNX：“thanks”）。</translation>
    </message>
    <message>
        <source>List the speaking voices and exit.</source>
        <translation>列出朗读语音后退出。</translation>
    </message>
</context>
<context>
    <name>ContestLogs</name>
    <message>
        <source>Reading the contest log was cancelled.</source>
        <translation>已取消读取比赛日志。</translation>
    </message>
    <message>
        <source>The file is not a Cabrillo contest log: it does not begin with START-OF-LOG:.</source>
        <extracomment>START-OF-LOG: is how a Cabrillo log begins, as it stands</extracomment>
        <translation>该文件不是 Cabrillo 比赛日志：它不是以 START-OF-LOG: 开头。</translation>
    </message>
    <message>
        <source>The contest log could not be read to its end.</source>
        <translation>无法将比赛日志读到末尾。</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign.</source>
        <translation>比赛日志中没有带呼号的 QSO 行。</translation>
    </message>
    <message>
        <source>The contest log holds no QSO line with a callsign that could be read.</source>
        <translation>比赛日志中没有带可读呼号的 QSO 行。</translation>
    </message>
    <message>
        <source>The contest log %1 is not a file that can be read.</source>
        <translation>比赛日志 %1 不是可读取的文件。</translation>
    </message>
    <message>
        <source>The contest log %1 cannot be opened.</source>
        <translation>无法打开比赛日志 %1。</translation>
    </message>
    <message>
        <source>Choose a contest log file first.</source>
        <translation>请先选择比赛日志文件。</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>a row of an unknown kind, &apos;%1&apos;</source>
        <translation>未知类型的行“%1”</translation>
    </message>
    <message>
        <source>a country row has 7 cells</source>
        <translation>国家行应有 7 个单元格</translation>
    </message>
    <message>
        <source>a country needs an id of its own</source>
        <translation>每个国家需要自己的 id</translation>
    </message>
    <message>
        <source>a continent (NA SA EU AF AS OC) and zones (CQ 1-40, ITU 1-90) needed</source>
        <translation>需要大洲（NA SA EU AF AS OC）和分区（CQ 1-40，ITU 1-90）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no prefix or range</source>
        <translation>“%1”既不是前缀也不是范围</translation>
    </message>
    <message>
        <source>the prefix %1 belongs to another country already</source>
        <translation>前缀 %1 已属于另一个国家</translation>
    </message>
    <message>
        <source>an area row has 6 cells and names a known country</source>
        <translation>地区行应有 6 个单元格并指明一个已知国家</translation>
    </message>
    <message>
        <source>an area needs its zones (CQ 1-40, ITU 1-90)</source>
        <translation>地区需要其分区（CQ 1-40，ITU 1-90）</translation>
    </message>
    <message>
        <source>the area %1 of %2 is named twice</source>
        <extracomment>%1 is an area&apos;s key, %2 its country&apos;s id</extracomment>
        <translation>%2 的地区 %1 出现了两次</translation>
    </message>
    <message>
        <source>an area of %1 names the state %2, which has no row</source>
        <extracomment>%1 is a country&apos;s id, %2 a state&apos;s code</extracomment>
        <translation>%1 的某个地区指明了州 %2，但该州没有对应的行</translation>
    </message>
    <message>
        <source>a state row has 5 cells</source>
        <translation>州行应有 5 个单元格</translation>
    </message>
    <message>
        <source>a state needs its zones and at least one section</source>
        <translation>州需要其分区和至少一个分部（section）</translation>
    </message>
    <message>
        <source>the state %1 is named twice</source>
        <translation>州 %1 出现了两次</translation>
    </message>
    <message>
        <source>neither [id] nor &quot;key = value&quot; inside a contest</source>
        <translation>比赛内既不是 [id] 也不是“key = value”</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>未知的键“%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a value %2 takes</source>
        <extracomment>%1 is a value, %2 the key of the contests file it was given to</extracomment>
        <translation>“%1”不是 %2 可接受的值</translation>
    </message>
    <message>
        <source>a contest needs an id of its own</source>
        <translation>每个比赛需要自己的 id</translation>
    </message>
    <message>
        <source>the contest %1 needs title, cq and tu</source>
        <translation>比赛 %1 需要 title、cq 和 tu</translation>
    </message>
    <message>
        <source>the contest %1 needs powers</source>
        <translation>比赛 %1 需要 powers</translation>
    </message>
    <message>
        <source>the contest %1 needs members</source>
        <translation>比赛 %1 需要 members</translation>
    </message>
    <message>
        <source>the contest %1 needs transmitters and categories</source>
        <translation>比赛 %1 需要 transmitters 和 categories</translation>
    </message>
    <message>
        <source>a name in capitals, then &apos;| ids&apos; or nothing</source>
        <translation>大写的名称，其后为“| ids”或不加任何内容</translation>
    </message>
    <message>
        <source>%1 was not found with the program&apos;s data.</source>
        <translation>在程序数据中找不到 %1。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the data file, %2 the row left out and why</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>a row of a data file left out: %1 the line&apos;s number, %2 what is wrong with it</extracomment>
        <translation>第 %1 行：%2</translation>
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
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>MMM d</source>
        <translation>M月d日</translation>
    </message>
</context>
<context>
    <name>DiskWrites</name>
    <message>
        <source>the disk is full</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>permission to write there is denied</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>没有在该处写入的权限</translation>
    </message>
    <message>
        <source>the file would grow past the largest size allowed</source>
        <extracomment>the middle of a sentence: why a file cannot be written</extracomment>
        <translation>文件将超过允许的最大大小</translation>
    </message>
</context>
<context>
    <name>DrillExports</name>
    <message>
        <source>lesson %1</source>
        <translation>第 %1 课</translation>
    </message>
    <message>
        <source>your own characters</source>
        <translation>自选字符</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM</source>
        <extracomment>%1 is &quot;lesson 5&quot; or &quot;your own characters&quot;, %2 the characters&apos; speed</extracomment>
        <translation>%1的最后几组，%2 WPM</translation>
    </message>
    <message>
        <source>Last groups of %1, %2 WPM (%3 WPM effective)</source>
        <extracomment>as above, and %3 the effective speed of the longer gaps</extracomment>
        <translation>%1的最后几组，%2 WPM（有效速度 %3 WPM）</translation>
    </message>
    <message>
        <source>the last groups of %1</source>
        <translation>%1的最后几组</translation>
    </message>
    <message>
        <source>the last sprint&apos;s items</source>
        <translation>上次冲刺的条目</translation>
    </message>
    <message>
        <source>%1. %2 (%3 WPM)</source>
        <extracomment>a line of the answer key: the item&apos;s number, what was sent, its speed</extracomment>
        <translation>%1. %2（%3 WPM）</translation>
    </message>
    <message>
        <source>the last recognition run&apos;s characters</source>
        <translation>上次识别练习的字符</translation>
    </message>
    <message numerus="yes">
        <source>Last recognition run: %n characters, %1 WPM</source>
        <translation>
            <numerusform>上次识别练习：%n 个字符，%1 WPM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last sprint: %n items (%1)</source>
        <extracomment>%1 is what was sent (&quot;Generated callsigns&quot;)</extracomment>
        <translation>
            <numerusform>上次冲刺：%n 个条目（%1）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>An unknown error occurred</source>
        <translation>发生未知错误</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the file is incomplete</source>
        <translation>文件不完整</translation>
    </message>
    <message>
        <source>A sound clip at %1 Hz cannot be exported</source>
        <translation>无法导出 %1 Hz 的声音片段</translation>
    </message>
    <message>
        <source>A sound clip could not be converted to %1 Hz: %2</source>
        <translation>无法将声音片段转换为 %1 Hz：%2</translation>
    </message>
    <message>
        <source>a WAV file holds at most %1 MiB and this one would take %2 MiB; FLAC, Ogg, MP3 and Opus files hold more</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>WAV 文件最多容纳 %1 MiB，而此文件需要 %2 MiB；FLAC、Ogg、MP3 和 Opus 文件可容纳更多</translation>
    </message>
    <message>
        <source>it would take %1 MiB and the disk has %2 MiB free</source>
        <extracomment>why a file cannot be written; %1 and %2 are mebibytes (MiB)</extracomment>
        <translation>它需要 %1 MiB，而磁盘只剩 %2 MiB 可用</translation>
    </message>
    <message>
        <source>.wav, .flac, .ogg, .mp3, .opus or .mid</source>
        <extracomment>the endings of the names of the files an export writes</extracomment>
        <translation>.wav、.flac、.ogg、.mp3、.opus 或 .mid</translation>
    </message>
    <message>
        <source>Cannot export to %1: the name must end in %2</source>
        <extracomment>%2 is the list of the names&apos; endings, &quot;.wav, .flac, .ogg, .mp3, .opus or .mid&quot;</extracomment>
        <translation>无法导出到 %1：文件名必须以 %2 结尾</translation>
    </message>
    <message>
        <source>A MIDI file holds only Morse played as notes: export stations and sound clips as audio</source>
        <translation>MIDI 文件只能容纳以音符演奏的莫尔斯电码：电台和声音片段请导出为音频</translation>
    </message>
    <message>
        <source>There is nothing to export</source>
        <translation>没有可导出的内容</translation>
    </message>
    <message>
        <source>A script without a speed cannot be exported</source>
        <translation>没有速度的音调序列无法导出</translation>
    </message>
    <message>
        <source>A station without a speed or pitch cannot be exported</source>
        <translation>没有速度或音高的电台无法导出</translation>
    </message>
    <message>
        <source>A part of an export starts before it</source>
        <translation>导出的某一部分早于导出开始</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file, %2 why it cannot be written</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>No General MIDI soundfont was found to render the audio with; the package fluid-soundfont-gm provides one</source>
        <extracomment>fluid-soundfont-gm is the name of a Debian package</extracomment>
        <translation>找不到用于渲染音频的 General MIDI 音色库；软件包 fluid-soundfont-gm 提供了一个</translation>
    </message>
    <message>
        <source>The soundfont %1 could not be loaded</source>
        <translation>无法载入音色库 %1</translation>
    </message>
    <message>
        <source>The synthesizer could not be started</source>
        <translation>无法启动合成器</translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a sentence, %2 the synthesizer&apos;s own words for what went wrong</extracomment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>FileLoading</name>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>拒绝访问文件</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>读取超出文件末尾</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>数字输入无效</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the error&apos;s number (the system&apos;s error code)</extracomment>
        <translation>I/O 错误 %1</translation>
    </message>
    <message>
        <source>This file is too large to play: its Morse needs %1 MiB and %2 MiB are free.</source>
        <extracomment>%1 and %2 are mebibytes (MiB): what the file&apos;s Morse would take, and what is free</extracomment>
        <translation>此文件太大，无法播放：其莫尔斯电码需要 %1 MiB，而可用空间只有 %2 MiB。</translation>
    </message>
</context>
<context>
    <name>FistTable</name>
    <message>
        <source>not measured</source>
        <translation>未测量</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 dits</source>
        <translation>%1 点长</translation>
    </message>
    <message>
        <source>dits %1, dahs %2</source>
        <translation>点 %1，划 %2</translation>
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
        <translation>划 : 点</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>权重</translation>
    </message>
    <message>
        <source>Element space</source>
        <translation>码元间隔</translation>
    </message>
    <message>
        <source>Character space</source>
        <translation>字符间隔</translation>
    </message>
    <message>
        <source>Word space</source>
        <translation>单词间隔</translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>实际拍发</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>理想值</translation>
    </message>
    <message>
        <source>Varies by</source>
        <translation>波动</translation>
    </message>
    <message numerus="yes">
        <source>%n dit(s)</source>
        <translation>
            <numerusform>%n 点长</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2, ideal %3.</source>
        <extracomment>A row of the fist report read out: &quot;Speed: 18.2 WPM, ideal 20 WPM.&quot;</extracomment>
        <translation>%1：%2，理想值 %3。</translation>
    </message>
    <message>
        <source>%1: %2, ideal %3, varies by %4.</source>
        <extracomment>A row of the fist report read out, with how much it varies: &quot;Dah : dit: 2.8, ideal 3, varies by dits 12 %, dahs 9 %.&quot;</extracomment>
        <translation>%1：%2，理想值 %3，波动 %4。</translation>
    </message>
</context>
<context>
    <name>Keying</name>
    <message>
        <source>The MIDI input &quot;%1&quot; cannot be connected.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>无法连接 MIDI 输入“%1”。</translation>
    </message>
    <message>
        <source>The MIDI input &quot;%1&quot; is not there any more.</source>
        <extracomment>%1 is the MIDI input&apos;s name, as the system gives it</extracomment>
        <translation>MIDI 输入“%1”已不存在。</translation>
    </message>
</context>
<context>
    <name>LessonsWindow</name>
    <message>
        <source>Lessons</source>
        <translation>课程</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>课程(&amp;L)：</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>课程</translation>
    </message>
    <message>
        <source>The lessons with their characters, best score and whether they are unlocked, and your own characters</source>
        <translation>各课程及其字符、最佳成绩与是否已解锁，以及自选字符</translation>
    </message>
    <message>
        <source>&amp;Your characters:</source>
        <translation>自选字符(&amp;Y)：</translation>
    </message>
    <message>
        <source>Your characters</source>
        <translation>自选字符</translation>
    </message>
    <message>
        <source>The characters to practise when Your own characters is chosen</source>
        <translation>选择“自选字符”时要练习的字符</translation>
    </message>
    <message>
        <source>Type the characters to practise</source>
        <translation>输入要练习的字符</translation>
    </message>
    <message>
        <source>&amp;Group length:</source>
        <translation>组长(&amp;G)：</translation>
    </message>
    <message>
        <source>Group length</source>
        <translation>组长</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>时长(&amp;T)：</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>New character</source>
        <translation>新字符</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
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
        <translation>重放(&amp;R)</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>重放</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s groups to a sound or MIDI file, with a text answer key beside it</source>
        <translation>将上一轮的各组写入声音或 MIDI 文件，并在旁边附上文本答案</translation>
    </message>
    <message>
        <source>&amp;Copy what you hear:</source>
        <translation>抄收内容(&amp;C)：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>抄收</translation>
    </message>
    <message>
        <source>Type the groups you hear, separated by blanks; Enter checks</source>
        <translation>输入听到的各组，以空格分隔；按 Enter 检查</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>检查(&amp;H)</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>成绩</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>结果(&amp;U)：</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>What was sent and your copy, group by group, every mistake marked; a group replays when activated</source>
        <translation>逐组列出发送内容与你的抄收，并标出每处错误；激活某组即重放该组</translation>
    </message>
    <message>
        <source>Mixed, %1 to %2</source>
        <translation>混合，%1 到 %2</translation>
    </message>
    <message>
        <source>Your own characters</source>
        <translation>自选字符</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>dit</source>
        <translation>点</translation>
    </message>
    <message>
        <source>dah</source>
        <translation>划</translation>
    </message>
    <message>
        <source>New in lesson %1: %2</source>
        <translation>第 %1 课新增：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. The run was stopped, so it does not count for the lesson.</source>
        <extracomment>%1 is how much was copied right (&quot;18 of 20 characters sent right: 90 %&quot;)</extracomment>
        <translation>%1。本轮已中途停止，不计入课程成绩。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is how much was copied right, for the learner&apos;s own characters</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1. Not passed yet: %2 % passes the lesson.</source>
        <extracomment>%1 is how much was copied right, %2 the share that passes a lesson</extracomment>
        <translation>%1。尚未通过：达到 %2% 即通过本课。</translation>
    </message>
    <message>
        <source>%1. Passed: lesson %2 is unlocked.</source>
        <translation>%1。通过：第 %2 课已解锁。</translation>
    </message>
    <message>
        <source>%1. Passed: that was the last lesson.</source>
        <translation>%1。通过：这是最后一课。</translation>
    </message>
    <message>
        <source>%1. Passed.</source>
        <translation>%1。通过。</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <source>The list file holds no callsigns: it is empty, or holds only comments.</source>
        <translation>名单文件中没有呼号：文件为空，或只有注释。</translation>
    </message>
    <message numerus="yes">
        <source>The list file holds no callsigns: none of its %n lines is a callsign (letters, digits and strokes, with a letter and a digit).</source>
        <extracomment>the forms for one line and for more read differently in English: &quot;its one line is not a callsign&quot;, &quot;none of its %n lines is a callsign&quot;</extracomment>
        <translation>
            <numerusform>名单文件中没有呼号：其 %n 行中没有一行是呼号（由字母、数字和斜杠组成，至少含一个字母和一个数字）。</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 cannot be read: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read (&quot;no such file or directory&quot;)</extracomment>
        <translation>无法读取名单文件 %1：%2。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a list file.</source>
        <translation>%1 是文件夹，不是名单文件。</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a pipe, a device or a socket), so it is not read.</source>
        <translation>%1 不是普通文件（而是管道、设备或套接字），因此不读取。</translation>
    </message>
    <message>
        <source>The list file %1 is written in %2, which Tonewick does not read: save it as plain text (ASCII or UTF-8).</source>
        <extracomment>%2 is the name of an encoding, &quot;UTF-16 (little-endian)&quot;</extracomment>
        <translation>名单文件 %1 的编码为 %2，Tonewick 无法读取：请另存为纯文本（ASCII 或 UTF-8）。</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: it needs %2 MiB and %3 MiB are free.</source>
        <extracomment>%2 and %3 are mebibytes (MiB): what the list would take, and what is free</extracomment>
        <translation>名单文件 %1 太大，无法读取：需要 %2 MiB，而可用只有 %3 MiB。</translation>
    </message>
    <message>
        <source>The list file %1 is too large to read: the memory ran out.</source>
        <translation>名单文件 %1 太大，无法读取：内存已耗尽。</translation>
    </message>
    <message>
        <source>Choose a list file of callsigns first (List file...).</source>
        <extracomment>&quot;List file...&quot; is the Sprint window&apos;s button</extracomment>
        <translation>请先选择一个呼号名单文件（名单文件...）。</translation>
    </message>
    <message>
        <source>The English word lists are not installed (Debian package scowl, in %1).</source>
        <extracomment>scowl is the name of the Debian package; %1 is its folder</extracomment>
        <translation>未安装英语词表（Debian 软件包 scowl，位于 %1）。</translation>
    </message>
    <message>
        <source>No common English word of 2 to 8 letters is made only of the characters unlocked so far; a few more lessons will give some.</source>
        <translation>没有 2 到 8 个字母的常用英语单词完全由目前已解锁的字符组成；再学几课就会有了。</translation>
    </message>
    <message>
        <source>The list of abbreviations (%1) was not found with the program&apos;s data.</source>
        <translation>在程序数据中找不到缩略语列表（%1）。</translation>
    </message>
    <message>
        <source>The list of abbreviations at %1 is empty.</source>
        <translation>%1 处的缩略语列表为空。</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations (%1) were not found with the program&apos;s data.</source>
        <translation>在程序数据中找不到缩略语的含义（%1）。</translation>
    </message>
    <message>
        <source>The meanings of the abbreviations at %1 are empty.</source>
        <translation>%1 处的缩略语含义为空。</translation>
    </message>
</context>
<context>
    <name>LoggerLink</name>
    <message>
        <source>The logger link cannot listen on UDP port %1: %2.</source>
        <extracomment>%1 is the port&apos;s number, %2 why, in the network library&apos;s words</extracomment>
        <translation>记录软件连接无法监听 UDP 端口 %1：%2。</translation>
    </message>
</context>
<context>
    <name>MidiInputBox</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>No JACK server runs, so there is no JACK key input.</source>
        <translation>没有运行中的 JACK 服务器，因此没有 JACK 电键输入。</translation>
    </message>
    <message>
        <source>Anything connected to %1 keys too.</source>
        <translation>连接到 %1 的任何设备也都能拍发。</translation>
    </message>
    <message>
        <source>Looking for MIDI inputs…</source>
        <translation>正在查找 MIDI 输入…</translation>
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
        <translation>MIDI 设备</translation>
    </message>
    <message>
        <source>Sound the Morse tone on:</source>
        <translation>莫尔斯音调输出到：</translation>
    </message>
    <message>
        <source>Sound outputs</source>
        <translation>声音输出</translation>
    </message>
    <message>
        <source>Enter chooses the output</source>
        <translation>按 Enter 选择输出</translation>
    </message>
    <message>
        <source>Built-in synthesizer</source>
        <translation>内置合成器</translation>
    </message>
</context>
<context>
    <name>PileUpWindow</name>
    <message>
        <source>Pile-up</source>
        <translation>抢呼</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>本轮(&amp;R)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>本轮</translation>
    </message>
    <message>
        <source>&amp;Call:</source>
        <translation>呼号(&amp;C)：</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼号</translation>
    </message>
    <message>
        <source>The call you copied; Enter sends what the QSO calls for</source>
        <translation>你抄收到的呼号；按 Enter 发送 QSO 当前所需的内容</translation>
    </message>
    <message>
        <source>Exchange:</source>
        <translation>交换码：</translation>
    </message>
    <message>
        <source>Exchange field 1</source>
        <translation>交换码字段 1</translation>
    </message>
    <message>
        <source>What the caller sent, as you heard it: cut numbers and 5NN read as the digits</source>
        <translation>呼叫方发送的内容，按你听到的填写：简化数字和 5NN 按数字读</translation>
    </message>
    <message>
        <source>Exchange field 2</source>
        <translation>交换码字段 2</translation>
    </message>
    <message>
        <source>Exchange field 3</source>
        <translation>交换码字段 3</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>本轮状态</translation>
    </message>
    <message>
        <source>On the &amp;air:</source>
        <translation>已发出(&amp;A)：</translation>
    </message>
    <message>
        <source>On the air</source>
        <translation>已发出</translation>
    </message>
    <message>
        <source>What you sent, as it went out: typed messages as keyed, your key as it was read</source>
        <translation>你发出的内容：键入的消息按拍发显示，电键按读取到的显示</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>The QSOs logged in this run; after the run, the log check marks each one</source>
        <translation>本轮记入日志的 QSO；本轮结束后，日志核查会逐一标注</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Starts a run with the set-up</source>
        <translation>按设置开始一轮</translation>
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
        <translation>立即结束本轮并核查日志</translation>
    </message>
    <message>
        <source>E&amp;xport log...</source>
        <translation>导出日志(&amp;X)...</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s log as a Cabrillo 3.0 file</source>
        <translation>将上一轮的日志写成 Cabrillo 3.0 文件</translation>
    </message>
    <message>
        <source>Check a logger&apos;s lo&amp;g...</source>
        <translation>核查记录软件日志(&amp;G)...</translation>
    </message>
    <message>
        <source>Check a logger&apos;s log</source>
        <translation>核查记录软件日志</translation>
    </message>
    <message>
        <source>Checks the Cabrillo log your own logger wrote of the last run against the callers&apos; logs</source>
        <translation>将你自己的记录软件为上一轮写下的 Cabrillo 日志与呼叫方的日志核对</translation>
    </message>
    <message>
        <source>Set-&amp;up</source>
        <translation>设置(&amp;U)</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contest and station</source>
        <translation>比赛与电台</translation>
    </message>
    <message>
        <source>&amp;Contest:</source>
        <translation>比赛(&amp;C)：</translation>
    </message>
    <message>
        <source>Contest</source>
        <translation>比赛</translation>
    </message>
    <message>
        <source>The contest whose exchange and rules the run follows</source>
        <translation>本轮所依据的比赛（交换码与规则）</translation>
    </message>
    <message>
        <source>&amp;My call:</source>
        <translation>我的呼号(&amp;M)：</translation>
    </message>
    <message>
        <source>My call</source>
        <translation>我的呼号</translation>
    </message>
    <message>
        <source>Your callsign, as you send it</source>
        <translation>你的呼号，按你发送的形式</translation>
    </message>
    <message>
        <source>My exchange field 1</source>
        <translation>我的交换码字段 1</translation>
    </message>
    <message>
        <source>My exchange field 2</source>
        <translation>我的交换码字段 2</translation>
    </message>
    <message>
        <source>My exchange field 3</source>
        <translation>我的交换码字段 3</translation>
    </message>
    <message>
        <source>S&amp;erials from:</source>
        <translation>序号阶段(&amp;E)：</translation>
    </message>
    <message>
        <source>Serials from</source>
        <translation>序号阶段</translation>
    </message>
    <message>
        <source>How far the contest has gone: the callers&apos; serial numbers are of its start, middle or end</source>
        <translation>比赛进行到哪里：呼叫方的序号取自比赛的开始、中段或结尾</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>接收机</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>速度(&amp;S)：</translation>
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
        <translation>你的发报速度；呼叫方的速度在其附近</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>音高(&amp;P)：</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>音高</translation>
    </message>
    <message>
        <source>The sidetone&apos;s pitch: a caller on your own frequency sounds there</source>
        <translation>侧音音高：与你同频的呼叫方就在这个音高</translation>
    </message>
    <message>
        <source>&amp;Bandwidth:</source>
        <translation>带宽(&amp;B)：</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>The receiver filter&apos;s width: callers far off your frequency fade through a narrow one</source>
        <translation>接收滤波器的宽度：滤波器窄时，偏离你频率较远的呼叫方会渐弱</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>&amp;Noise at</source>
        <translation>噪声(&amp;N)</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪声</translation>
    </message>
    <message>
        <source>Band noise through the receiver filter</source>
        <translation>经接收滤波器的频段噪声</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Signal to noise ratio</source>
        <translation>信噪比</translation>
    </message>
    <message>
        <source>The tone&apos;s power against the noise&apos;s in 500 Hz</source>
        <translation>音调功率与 500 Hz 内噪声功率之比</translation>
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
        <translation>呼叫方的信号会衰落，各有各的速率</translation>
    </message>
    <message>
        <source>&amp;Flutter</source>
        <translation>颤振(&amp;F)</translation>
    </message>
    <message>
        <source>Flutter</source>
        <translation>颤振</translation>
    </message>
    <message>
        <source>Some callers flutter, as over the pole</source>
        <translation>部分呼叫方信号颤振，如同经过极区传播</translation>
    </message>
    <message>
        <source>Stat&amp;ic (QRN):</source>
        <translation>天电干扰 (QRN)(&amp;I)：</translation>
    </message>
    <message>
        <source>Static (QRN)</source>
        <translation>天电干扰 (QRN)</translation>
    </message>
    <message>
        <source>Ot&amp;her stations (QRM):</source>
        <translation>其他电台 (QRM)(&amp;H)：</translation>
    </message>
    <message>
        <source>Other stations (QRM)</source>
        <translation>其他电台 (QRM)</translation>
    </message>
    <message>
        <source>Callers</source>
        <translation>呼叫方</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>活跃度(&amp;A)：</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活跃度</translation>
    </message>
    <message>
        <source>How many callers a CQ brings: half of it on average</source>
        <translation>一次 CQ 引来的呼叫方数量：平均为此值的一半</translation>
    </message>
    <message>
        <source>Run len&amp;gth:</source>
        <translation>每轮时长(&amp;G)：</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Run length</source>
        <translation>每轮时长</translation>
    </message>
    <message>
        <source>How long a run lasts</source>
        <translation>一轮持续多久</translation>
    </message>
    <message>
        <source>Callers who make mis&amp;takes (LIDs)</source>
        <translation>出错的呼叫方 (LID)(&amp;T)</translation>
    </message>
    <message>
        <source>Callers who make mistakes (LIDs)</source>
        <translation>出错的呼叫方 (LID)</translation>
    </message>
    <message>
        <source>Some callers send another RST, an exchange wrong at first, call out of turn or miss their call once</source>
        <translation>部分呼叫方会发出不同的 RST、先发错交换码、抢着呼叫或有一次没听到自己的呼号</translation>
    </message>
    <message>
        <source>&amp;Where callers come from:</source>
        <translation>呼叫方来源(&amp;W)：</translation>
    </message>
    <message>
        <source>Where callers come from</source>
        <translation>呼叫方来源</translation>
    </message>
    <message>
        <source>&amp;Open file...</source>
        <translation>打开文件(&amp;O)...</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Chooses the callsign list or the contest log the callers come from</source>
        <translation>选择呼叫方所来自的呼号名单或比赛日志</translation>
    </message>
    <message>
        <source>Key and logger</source>
        <translation>电键与记录软件</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>电键(&amp;K)：</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>电键</translation>
    </message>
    <message>
        <source>How the Control keys or a MIDI key adapter key: a straight key, or paddles</source>
        <translation>Ctrl 键或 MIDI 电键适配器的拍发方式：手键或双桨键</translation>
    </message>
    <message>
        <source>Re&amp;verse paddles</source>
        <translation>交换桨片(&amp;V)</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>交换桨片</translation>
    </message>
    <message>
        <source>MI&amp;DI input:</source>
        <translation>MIDI 输入(&amp;D)：</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI 输入</translation>
    </message>
    <message>
        <source>The MIDI key adapter keyed from</source>
        <translation>拍发所用的 MIDI 电键适配器</translation>
    </message>
    <message>
        <source>Let a contest logger ke&amp;y through UDP port</source>
        <translation>允许比赛记录软件经 UDP 端口拍发(&amp;Y)</translation>
    </message>
    <message>
        <source>Let a contest logger key</source>
        <translation>允许比赛记录软件拍发</translation>
    </message>
    <message>
        <source>Listens for the network keyer protocol contest loggers speak</source>
        <translation>监听比赛记录软件使用的网络电键协议</translation>
    </message>
    <message>
        <source>UDP port</source>
        <translation>UDP 端口</translation>
    </message>
    <message>
        <source>The port your logger keys to</source>
        <translation>你的记录软件拍发时使用的端口</translation>
    </message>
    <message>
        <source>Also from other machines</source>
        <translation>也接受其他计算机</translation>
    </message>
    <message>
        <source>Listens on every address, not only on this machine&apos;s own</source>
        <translation>监听所有地址，而不只是本机地址</translation>
    </message>
    <message>
        <source>Resu&amp;lt</source>
        <translation>结果(&amp;L)</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>The log check&apos;s marks, the score and the best runs of the contest</source>
        <translation>日志核查的标注、得分以及该比赛的最佳轮次</translation>
    </message>
    <message>
        <source>Rate per five minutes</source>
        <translation>每五分钟速率</translation>
    </message>
    <message>
        <source>QSOs per hour in each five minutes of the run</source>
        <translation>本轮每五分钟内折合的每小时 QSO 数</translation>
    </message>
    <message numerus="yes">
        <source> (%n lines left out: no call or no whole QSO on them)</source>
        <translation>
            <numerusform>（略去 %n 行：没有呼号或不是完整的 QSO）</numerusform>
        </translation>
    </message>
    <message>
        <source> Only its first stations are kept.</source>
        <translation>只保留了前面的电台。</translation>
    </message>
    <message numerus="yes">
        <source>%n stations read%1.%2</source>
        <translation>
            <numerusform>已读取 %n 个电台%1。%2</numerusform>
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
        <translation>发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>核查</translation>
    </message>
    <message>
        <source>F1 CQ, F2 exchange, F3 TU, F4 my call, F5 his call, F6 QSO B4, F7 ?, F8 AGN, F12 wipe. Enter sends what the QSO calls for; Insert or ; call and exchange; + TU and log; Shift+Enter logs without sending. Space and Tab: the next field. Up and Down: RIT; Page Up and Page Down: speed. The Control keys are the paddles. Escape stops what is being sent, then the run.</source>
        <translation>F1 CQ，F2 交换码，F3 TU，F4 我的呼号，F5 对方呼号，F6 QSO B4，F7 ?，F8 AGN，F12 清空。Enter 发送 QSO 当前所需内容；Insert 或 ; 发送呼号和交换码；+ 发送 TU 并记入日志；Shift+Enter 不发送直接记入日志。空格和 Tab：下一个字段。上、下方向键：RIT；Page Up 和 Page Down：速度。Ctrl 键即双桨键。Esc 先停止正在发送的内容，再停止本轮。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Reading the contests…</source>
        <translation>正在读取比赛…</translation>
    </message>
    <message>
        <source>The log is written to %1.</source>
        <translation>日志已写入 %1。</translation>
    </message>
    <message>
        <source>The log could not be written to %1: %2</source>
        <translation>无法将日志写入 %1：%2</translation>
    </message>
    <message>
        <source>Reading the callers&apos; file was cancelled.</source>
        <translation>已取消读取呼叫方文件。</translation>
    </message>
    <message>
        <source>Contest log</source>
        <translation>比赛日志</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>呼号名单</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr *.txt);;All files (*)</source>
        <translation>Cabrillo 日志 (*.log *.cbr *.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>呼号名单 (*.txt *.scp);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The file holds no station that may call in %1.</source>
        <translation>该文件中没有可以在 %1 中呼叫的电台。</translation>
    </message>
    <message>
        <source>The run is over: %1 QSOs logged, %2 verified, score %3.</source>
        <translation>本轮结束：记入 %1 个 QSO，核实 %2 个，得分 %3。</translation>
    </message>
    <message>
        <source>Cabrillo logs (*.log *.cbr);;All files (*)</source>
        <translation>Cabrillo 日志 (*.log *.cbr);;所有文件 (*)</translation>
    </message>
    <message numerus="yes">
        <source>%1 left · %n QSOs</source>
        <translation>
            <numerusform>剩余 %1 · %n 个 QSO</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> · %n points</source>
        <translation>
            <numerusform> · %n 分</numerusform>
        </translation>
    </message>
    <message>
        <source> · %1 an hour · %2 WPM · RIT %3 Hz</source>
        <translation> · 每小时 %1 · %2 WPM · RIT %3 Hz</translation>
    </message>
    <message>
        <source>No logger keys now.</source>
        <translation>目前没有记录软件在拍发。</translation>
    </message>
    <message>
        <source>Opening the port…</source>
        <translation>正在打开端口…</translation>
    </message>
    <message>
        <source>A logger keys through UDP port %1 of %2.</source>
        <translation>记录软件经 %2 的 UDP 端口 %1 拍发。</translation>
    </message>
    <message>
        <source>every address</source>
        <translation>所有地址</translation>
    </message>
    <message>
        <source>this machine only</source>
        <translation>仅本机</translation>
    </message>
    <message>
        <source>Your logger&apos;s log</source>
        <translation>你的记录软件的日志</translation>
    </message>
    <message>
        <source>Your logger&apos;s log: %1 QSOs, %2 verified, score %3.</source>
        <translation>你的记录软件的日志：%1 个 QSO，核实 %2 个，得分 %3。</translation>
    </message>
    <message>
        <source>%1-%2 min</source>
        <translation>%1-%2 分钟</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>已核实</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>not in the caller&apos;s log</source>
        <translation>不在呼叫方的日志中</translation>
    </message>
    <message>
        <source>wrong call: %1 is right</source>
        <translation>呼号错误：正确的是 %1</translation>
    </message>
    <message>
        <source>wrong %1</source>
        <extracomment>%1: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>%1 错误</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1: score %2&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1：得分 %2&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;QSOs: %1 logged, %2 verified. Points: %3 claimed, %4 verified. Multipliers: %5. Ran %6 of its minutes%7.&lt;/p&gt;</source>
        <translation>&lt;p&gt;QSO：记入 %1 个，核实 %2 个。分数：申报 %3，核实 %4。乘数：%5。进行了其 %6 分钟%7。&lt;/p&gt;</translation>
    </message>
    <message>
        <source> (stopped early: practice, not a best run)</source>
        <translation>（提前停止：仅为练习，不计入最佳轮次）</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not verified:&lt;/p&gt;</source>
        <translation>&lt;p&gt;未核实：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best runs&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;最佳轮次&lt;/b&gt;（%1）&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;暂无&lt;/p&gt;</translation>
    </message>
    <message>
        <source>QSOs per hour</source>
        <translation>每小时 QSO 数</translation>
    </message>
    <message>
        <source>Minutes into the run</source>
        <translation>本轮已进行分钟数</translation>
    </message>
    <message>
        <source>%1: %2 an hour</source>
        <translation>%1：每小时 %2</translation>
    </message>
    <message>
        <source>No rate: the run was shorter than a block.</source>
        <translation>无速率：本轮短于一个时段。</translation>
    </message>
    <message>
        <source>%1: score %2, %3 QSOs verified in %4 min</source>
        <translation>%1：得分 %2，%4 分钟内核实 %3 个 QSO</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>轻</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>重</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>State or power</source>
        <translation>州或功率</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Member number or state</source>
        <translation>会员号或州</translation>
    </message>
    <message>
        <source>State or country</source>
        <translation>州或国家</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>分部</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>the start of the contest</source>
        <translation>比赛开始</translation>
    </message>
    <message>
        <source>its middle</source>
        <translation>比赛中段</translation>
    </message>
    <message>
        <source>its end</source>
        <translation>比赛结尾</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>生成的呼号</translation>
    </message>
    <message>
        <source>A callsign list file</source>
        <translation>呼号名单文件</translation>
    </message>
    <message>
        <source>A contest log (Cabrillo)</source>
        <translation>比赛日志（Cabrillo）</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>手键</translation>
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
        <translation>无法读取比赛，因此无法开始本轮。</translation>
    </message>
    <message>
        <source>Give your call in the set-up first.</source>
        <translation>请先在设置中填写你的呼号。</translation>
    </message>
    <message>
        <source>%1 is no callsign: give yours in the set-up.</source>
        <translation>%1 不是呼号：请在设置中填写你的呼号。</translation>
    </message>
    <message>
        <source>%1 asks for your %2: give it in the set-up.</source>
        <extracomment>%1: the contest; %2: the field&apos;s name as inside a sentence (&quot;zone&quot;)</extracomment>
        <translation>%1 需要你的%2：请在设置中填写。</translation>
    </message>
    <message>
        <source>RST</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>RST</translation>
    </message>
    <message>
        <source>number</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>序号</translation>
    </message>
    <message>
        <source>zone</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>分区</translation>
    </message>
    <message>
        <source>state or power</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>州或功率</translation>
    </message>
    <message>
        <source>name</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>姓名</translation>
    </message>
    <message>
        <source>member number or state</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>会员号或州</translation>
    </message>
    <message>
        <source>state or country</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>州或国家</translation>
    </message>
    <message>
        <source>class</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>类别</translation>
    </message>
    <message>
        <source>section</source>
        <comment>a field&apos;s name inside a sentence</comment>
        <translation>分部</translation>
    </message>
    <message>
        <source>My zone:</source>
        <translation>我的分区：</translation>
    </message>
    <message>
        <source>My zone</source>
        <translation>我的分区</translation>
    </message>
    <message>
        <source>My state or power:</source>
        <translation>我的州或功率：</translation>
    </message>
    <message>
        <source>My state or power</source>
        <translation>我的州或功率</translation>
    </message>
    <message>
        <source>My name:</source>
        <translation>我的姓名：</translation>
    </message>
    <message>
        <source>My name</source>
        <translation>我的姓名</translation>
    </message>
    <message>
        <source>My member number or state:</source>
        <translation>我的会员号或州：</translation>
    </message>
    <message>
        <source>My member number or state</source>
        <translation>我的会员号或州</translation>
    </message>
    <message>
        <source>My state or country:</source>
        <translation>我的州或国家：</translation>
    </message>
    <message>
        <source>My state or country</source>
        <translation>我的州或国家</translation>
    </message>
    <message>
        <source>My class:</source>
        <translation>我的类别：</translation>
    </message>
    <message>
        <source>My class</source>
        <translation>我的类别</translation>
    </message>
    <message>
        <source>My section:</source>
        <translation>我的分部：</translation>
    </message>
    <message>
        <source>My section</source>
        <translation>我的分部</translation>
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
        <translation>无</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>未测量</translation>
    </message>
    <message>
        <source>%1: %2 (%3 of %4)</source>
        <extracomment>a character&apos;s accuracy: %2 the share, %3 of the %4 times it was sent were right</extracomment>
        <translation>%1：%2（%4 次中对 %3 次）</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, %n characters sent</source>
        <extracomment>a day&apos;s copying: %1 the day, %2 the accuracy</extracomment>
        <translation>
            <numerusform>%1：%2，已发送 %n 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n sprint(s), best %2 points, up to %3 WPM</source>
        <extracomment>a day&apos;s sprints: %1 the day, %2 the best attempt&apos;s points, %3 the top speed</extracomment>
        <translation>
            <numerusform>%1：%n 次冲刺，最佳 %2 分，最高 %3 WPM</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, no key in time</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time</extracomment>
        <translation>
            <numerusform>%1：%n 次作答中 %2 及时，无及时按键</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n answers in time, median %3 ms</source>
        <extracomment>a day&apos;s recognition drill: %1 the day, %2 the share of answers in time, %3 the median reaction time in milliseconds</extracomment>
        <translation>
            <numerusform>%1：%n 次作答中 %2 及时，中位数 %3 ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: fist score %2, %3 WPM, spaces %4 / %5 / %6 dits (ideal 1 / 3 / 7), %n check(s)</source>
        <extracomment>a day&apos;s sending: %1 the day, %2 the fist score (0 to 100), %3 the speed, %4 to %6 the spaces between elements, characters and words, in dits</extracomment>
        <translation>
            <numerusform>%1：手法评分 %2，%3 WPM，间隔 %4 / %5 / %6 点长（理想 1 / 3 / 7），检查 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first:</source>
        <translation>各字符准确率，最弱的在前：</translation>
    </message>
    <message>
        <source>Most frequent confusions:</source>
        <translation>最常见的混淆：</translation>
    </message>
    <message>
        <source>Per day:</source>
        <translation>每日：</translation>
    </message>
    <message>
        <source>Sprints per day:</source>
        <translation>每日冲刺：</translation>
    </message>
    <message>
        <source>Recognition per day:</source>
        <translation>每日识别：</translation>
    </message>
    <message>
        <source>Sending per day:</source>
        <translation>每日发报：</translation>
    </message>
    <message>
        <source>%1 copied as %2: %3 of %4</source>
        <extracomment>a confusion: %1 was sent and copied as %2, %3 times of the %4 times it was sent</extracomment>
        <translation>%1 被抄成 %2：%4 次中 %3 次</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right, copy %3</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right, %3 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1：%n 次 QSO，日志字段正确率 %2，抄收 %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), %2 of the log&apos;s fields right</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the log&apos;s fields logged right</extracomment>
        <translation>
            <numerusform>%1：%n 次 QSO，日志字段正确率 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s), copy %2</source>
        <extracomment>a day&apos;s QSOs: %1 the day, %2 the share of the partner&apos;s text copied right</extracomment>
        <translation>
            <numerusform>%1：%n 次 QSO，抄收 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n QSO(s)</source>
        <extracomment>a day&apos;s QSOs: %1 the day</extracomment>
        <translation>
            <numerusform>%1：%n 次 QSO</numerusform>
        </translation>
    </message>
    <message>
        <source>QSOs per day:</source>
        <translation>每日 QSO：</translation>
    </message>
</context>
<context>
    <name>ProgressRecord</name>
    <message>
        <source>The progress record %1 cannot be opened: %2. Tonewick runs on without keeping a record.</source>
        <extracomment>%1 is the record&apos;s file, %2 why it cannot be opened</extracomment>
        <translation>无法打开学习记录 %1：%2。Tonewick 将继续运行，但不保存记录。</translation>
    </message>
    <message>
        <source>its folder cannot be written to</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>其所在文件夹不可写</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>无法创建其所在文件夹</translation>
    </message>
    <message>
        <source>The progress record %1 is in use by another running Tonewick. Tonewick runs on without keeping a record.</source>
        <translation>学习记录 %1 正被另一个运行中的 Tonewick 使用。Tonewick 将继续运行，但不保存记录。</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>它是只读的</translation>
    </message>
    <message>
        <source>The progress record %1 is damaged (%2). Tonewick leaves the file as it is. Tonewick runs on without keeping a record.</source>
        <extracomment>%2 is what the database&apos;s own check says of the damage, in English</extracomment>
        <translation>学习记录 %1 已损坏（%2）。Tonewick 不改动该文件。Tonewick 将继续运行，但不保存记录。</translation>
    </message>
    <message>
        <source>it was written by a later Tonewick (record version %1)</source>
        <extracomment>the middle of a sentence: why the record cannot be opened</extracomment>
        <translation>它由更新版本的 Tonewick 写入（记录版本 %1）</translation>
    </message>
    <message>
        <source>There is no progress record.</source>
        <translation>没有学习记录。</translation>
    </message>
    <message>
        <source>Tonewick cannot store your last check in the progress record %1: %2. It is kept in memory, with any that follow, and stored as soon as the disk allows; if Tonewick ends before then, they are lost.</source>
        <extracomment>%1 is the record&apos;s file, %2 why the disk takes no more</extracomment>
        <translation>Tonewick 无法将你上一次检查存入学习记录 %1：%2。它与之后的检查一起暂存在内存中，磁盘一旦允许即写入；若 Tonewick 在此之前结束，这些检查将会丢失。</translation>
    </message>
    <message>
        <source>Tonewick could not store your last check in the progress record %1; it is lost.</source>
        <translation>Tonewick 未能将你上一次检查存入学习记录 %1；该检查已丢失。</translation>
    </message>
    <message numerus="yes">
        <source>%n checks could not be stored in %2 (%3) and are lost</source>
        <extracomment>said on the terminal as the program ends: %2 is the record&apos;s file, %3 why</extracomment>
        <translation>
            <numerusform>有 %n 次检查未能存入 %2（%3），已丢失</numerusform>
        </translation>
    </message>
    <message>
        <source>no answer to a check</source>
        <extracomment>what the record&apos;s check of its file says when the database answers nothing</extracomment>
        <translation>检查没有应答</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>已取消导出。</translation>
    </message>
    <message>
        <source>The record&apos;s letter-case rule could not be set up.</source>
        <translation>无法设置记录的大小写规则。</translation>
    </message>
    <message>
        <source>It was written by a later Tonewick (record version %1).</source>
        <translation>它由更新版本的 Tonewick 写入（记录版本 %1）。</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>从(&amp;F)：</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>到(&amp;T)：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>&amp;Drill:</source>
        <translation>练习(&amp;D)：</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>All drills</source>
        <translation>所有练习</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>课程</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>发报</translation>
    </message>
    <message>
        <source>Sprint</source>
        <translation>冲刺</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>导出 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>C&amp;haracters</source>
        <translation>字符(&amp;H)</translation>
    </message>
    <message>
        <source>Accuracy per character, scrolled sideways</source>
        <translation>各字符准确率，可横向滚动</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>各字符准确率，最弱的在前</translation>
    </message>
    <message>
        <source>Da&amp;ys</source>
        <translation>每日(&amp;Y)</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>每日准确率与已发送字符数</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>发报(&amp;S)</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>每日手法评分与速度</translation>
    </message>
    <message>
        <source>Spacin&amp;g</source>
        <translation>间隔(&amp;G)</translation>
    </message>
    <message>
        <source>Spaces per day, in dits</source>
        <translation>每日间隔，单位为点长</translation>
    </message>
    <message>
        <source>S&amp;print</source>
        <translation>冲刺(&amp;P)</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>每日冲刺</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>识别(&amp;R)</translation>
    </message>
    <message>
        <source>Recognition per day</source>
        <translation>每日识别</translation>
    </message>
    <message>
        <source>Most frequent &amp;confusions:</source>
        <translation>最常见的混淆(&amp;C)：</translation>
    </message>
    <message>
        <source>Most frequent confusions</source>
        <translation>最常见的混淆</translation>
    </message>
    <message>
        <source>Figures as te&amp;xt:</source>
        <translation>文字形式的数据(&amp;X)：</translation>
    </message>
    <message>
        <source>Figures as text</source>
        <translation>文字形式的数据</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>what a chart says to a screen reader when the record has nothing for it</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>正在导出到 %1...</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>已导出到 %1。</translation>
    </message>
    <message>
        <source>The export failed: %1</source>
        <translation>导出失败：%1</translation>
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
        <translation>每日 QSO</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>%1 copied as %2</source>
        <translation>%1 被抄成 %2</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>漏抄 %1</translation>
    </message>
    <message>
        <source>extra %1</source>
        <translation>多出 %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>第 %1 组</translation>
    </message>
    <message>
        <source> Your copy ran far past what was sent: its last %L1 characters were not checked.</source>
        <translation>你的抄收远超发送的内容：最后 %L1 个字符未检查。</translation>
    </message>
    <message>
        <source>Group %1: %2.</source>
        <translation>第 %1 组：%2。</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>没有错误。</translation>
    </message>
    <message>
        <source>Each group shows what was sent above your copy. Under a mistake: x wrong, ^ missed, + extra; _ stands for a character missing in a row. Choose a group to hear it again.</source>
        <translation>每组在你的抄收上方显示发送的内容。错误下方的标记：x 错误，^ 漏抄，+ 多出；_ 表示一行中缺少的字符。选择某组可再听一遍。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export %1</source>
        <extracomment>%1 is what the export writes: &quot;the loaded file cq.txt&quot;, &quot;the last groups of lesson 5&quot;</extracomment>
        <translation>导出%1</translation>
    </message>
    <message>
        <source>WAV audio (*.wav)</source>
        <translation>WAV 音频 (*.wav)</translation>
    </message>
    <message>
        <source>FLAC audio (*.flac)</source>
        <translation>FLAC 音频 (*.flac)</translation>
    </message>
    <message>
        <source>Ogg Vorbis audio (*.ogg)</source>
        <translation>Ogg Vorbis 音频 (*.ogg)</translation>
    </message>
    <message>
        <source>MIDI file (*.mid)</source>
        <translation>MIDI 文件 (*.mid)</translation>
    </message>
    <message>
        <source>MP3 audio (*.mp3)</source>
        <translation>MP3 音频 (*.mp3)</translation>
    </message>
    <message>
        <source>Opus audio (*.opus)</source>
        <translation>Opus 音频 (*.opus)</translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · locked · %3</source>
        <translation>第 %1 课 · 新增 %2 · 未解锁 · %3</translation>
    </message>
    <message>
        <source>best %1 %</source>
        <translation>最佳 %1%</translation>
    </message>
    <message>
        <source>not scored yet</source>
        <translation>尚未评分</translation>
    </message>
    <message>
        <source>Lesson %1 · new %2 · %3 · %4</source>
        <translation>第 %1 课 · 新增 %2 · %3 · %4</translation>
    </message>
    <message>
        <source>Accuracy per character, weakest first</source>
        <translation>各字符准确率，最弱的在前</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>准确率 (%)</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>字符</translation>
    </message>
    <message>
        <source>Accuracy and characters sent per day</source>
        <translation>每日准确率与已发送字符数</translation>
    </message>
    <message>
        <source>Characters sent</source>
        <translation>已发送字符</translation>
    </message>
    <message>
        <source>Fist score and speed per day</source>
        <translation>每日手法评分与速度</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>手法评分</translation>
    </message>
    <message>
        <source>Speed (WPM)</source>
        <translation>速度 (WPM)</translation>
    </message>
    <message>
        <source>Spaces per day, in dits (ideal 1, 3 and 7)</source>
        <translation>每日间隔，单位为点长（理想值 1、3、7）</translation>
    </message>
    <message>
        <source>Between elements</source>
        <translation>码元之间</translation>
    </message>
    <message>
        <source>Between characters</source>
        <translation>字符之间</translation>
    </message>
    <message>
        <source>Between words</source>
        <translation>单词之间</translation>
    </message>
    <message>
        <source>Space (dits)</source>
        <translation>间隔（点长）</translation>
    </message>
    <message>
        <source>Sprints per day</source>
        <translation>每日冲刺</translation>
    </message>
    <message>
        <source>Best points</source>
        <translation>最佳分数</translation>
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
        <translation>每日识别</translation>
    </message>
    <message>
        <source>Answered in time (%)</source>
        <translation>及时作答 (%)</translation>
    </message>
    <message>
        <source>In time (%)</source>
        <translation>及时 (%)</translation>
    </message>
    <message>
        <source>Median reaction time (ms)</source>
        <translation>反应时间中位数 (ms)</translation>
    </message>
    <message>
        <source>Reaction (ms)</source>
        <translation>反应 (ms)</translation>
    </message>
    <message>
        <source>%1 WPM characters · %2 WPM effective · %3 ms per tick</source>
        <translation>字符 %1 WPM · 有效 %2 WPM · 每节拍 %3 ms</translation>
    </message>
    <message>
        <source>This box holds at most %L1 characters: the rest of what was pasted or typed was left out.</source>
        <translation>此框最多容纳 %L1 个字符：粘贴或输入的其余内容已被舍去。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right: %2 %</source>
        <extracomment>%1 of the characters sent were copied right, %2 is the share in per cent</extracomment>
        <translation>
            <numerusform>已发送 %n 个字符，对 %1 个：%2%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n characters sent right, %2 extra: %3 %</source>
        <extracomment>%2 is how many characters were copied where none was sent; they count against the score.</extracomment>
        <translation>
            <numerusform>已发送 %n 个字符，对 %1 个，多出 %2 个：%3%</numerusform>
        </translation>
    </message>
    <message>
        <source>QSOs per day</source>
        <translation>每日 QSO</translation>
    </message>
    <message>
        <source>Log fields right (%)</source>
        <translation>日志字段正确率 (%)</translation>
    </message>
    <message>
        <source>Fields right (%)</source>
        <translation>字段正确 (%)</translation>
    </message>
    <message>
        <source>QSOs</source>
        <translation>QSO</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>You logged</source>
        <translation>你的记录</translation>
    </message>
    <message>
        <source>right</source>
        <translation>正确</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>%1: sent %2, you logged %3, %4.</source>
        <extracomment>A log&apos;s field checked: &quot;Name: sent BOB, you logged ROB, wrong.&quot;</extracomment>
        <translation>%1：发送 %2，你记录为 %3，%4。</translation>
    </message>
    <message>
        <source>What the partner copied of you</source>
        <translation>对方抄收到的你的内容</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>第 %1 次发送</translation>
    </message>
    <message>
        <source>%1, copied as: %2.</source>
        <translation>%1，被抄成：%2。</translation>
    </message>
    <message>
        <source>%1: you meant %2; the partner copied %3. %4 %5</source>
        <translation>%1：你想发 %2；对方抄成 %3。%4 %5</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>呼号 %1</translation>
    </message>
    <message>
        <source>The partner logged you as: %1.</source>
        <translation>对方记录你为：%1。</translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>你的抄收</translation>
    </message>
    <message>
        <source>You wrote no copy.</source>
        <translation>你没有写下抄收。</translation>
    </message>
    <message>
        <source>Your copy: %1 %2</source>
        <translation>你的抄收：%1 %2</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>对方</translation>
    </message>
    <message>
        <source>First station</source>
        <translation>第一个电台</translation>
    </message>
    <message>
        <source>Second station</source>
        <translation>第二个电台</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼号</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>公园</translation>
    </message>
    <message>
        <source>You logged your report as sent: %1.</source>
        <translation>你将自己的报告记录为发送值：%1。</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>手法评分 %1 / 100</translation>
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
        <translation>类型(&amp;K)：</translation>
    </message>
    <message>
        <source>Kind of QSO</source>
        <translation>QSO 类型</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>方式(&amp;M)：</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Work a partner</source>
        <translation>与对方通联</translation>
    </message>
    <message>
        <source>Copy a QSO</source>
        <translation>抄收一个 QSO</translation>
    </message>
    <message>
        <source>&amp;Who calls CQ:</source>
        <translation>谁呼 CQ(&amp;W)：</translation>
    </message>
    <message>
        <source>Who calls CQ</source>
        <translation>谁呼 CQ</translation>
    </message>
    <message>
        <source>The partner calls CQ</source>
        <translation>对方呼 CQ</translation>
    </message>
    <message>
        <source>I call CQ</source>
        <translation>我呼 CQ</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>级别(&amp;L)：</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>1: plain words, at your speed</source>
        <translation>1：明语，按你的速度</translation>
    </message>
    <message>
        <source>2: abbreviations, near your speed, fading</source>
        <translation>2：缩略语，接近你的速度，有衰落</translation>
    </message>
    <message>
        <source>3: more of both, and a second station calling</source>
        <translation>3：两者更多，另有第二个电台呼叫</translation>
    </message>
    <message>
        <source>Spee&amp;d:</source>
        <translation>速度(&amp;D)：</translation>
    </message>
    <message>
        <source>Your speed in words per minute</source>
        <translation>你的速度，单位为每分钟字数</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>Ke&amp;yer:</source>
        <translation>电子键(&amp;Y)：</translation>
    </message>
    <message>
        <source>Keyer</source>
        <translation>电子键</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>手键</translation>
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
        <translation>交换桨片(&amp;V)</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>交换桨片</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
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
        <translation>检查(&amp;H)</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>QSO status</source>
        <translation>QSO 状态</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . / (with the focus anywhere but in a text box)</source>
        <translation>手键：空格或左 Ctrl · 双桨键：左/右 Ctrl、[ ]、. /（焦点不在文本框时）</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>用于拍发的按键</translation>
    </message>
    <message>
        <source>Your &amp;over:</source>
        <translation>你的发送(&amp;O)：</translation>
    </message>
    <message>
        <source>Your over, keyed by the program on Enter</source>
        <translation>你的发送内容，按 Enter 由程序拍发</translation>
    </message>
    <message>
        <source>Se&amp;nd</source>
        <translation>发送(&amp;N)</translation>
    </message>
    <message>
        <source>Send your over</source>
        <translation>发送你的内容</translation>
    </message>
    <message>
        <source>&amp;Copy:</source>
        <translation>抄收(&amp;C)：</translation>
    </message>
    <message>
        <source>Your copy of what you hear</source>
        <translation>你对所听内容的抄收</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>呼号</translation>
    </message>
    <message>
        <source>RST</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>QTH</source>
        <translation>QTH</translation>
    </message>
    <message>
        <source>Number or park</source>
        <translation>编号或公园</translation>
    </message>
    <message>
        <source>&amp;Partner:</source>
        <translation>对方(&amp;P)：</translation>
    </message>
    <message>
        <source>Partner&apos;s call</source>
        <translation>对方呼号</translation>
    </message>
    <message>
        <source>Partner&apos;s RST</source>
        <translation>对方 RST</translation>
    </message>
    <message>
        <source>Partner&apos;s name</source>
        <translation>对方姓名</translation>
    </message>
    <message>
        <source>Partner&apos;s QTH</source>
        <translation>对方 QTH</translation>
    </message>
    <message>
        <source>Partner&apos;s number or park</source>
        <translation>对方编号或公园</translation>
    </message>
    <message>
        <source>Second stat&amp;ion:</source>
        <translation>第二个电台(&amp;I)：</translation>
    </message>
    <message>
        <source>Second station&apos;s call</source>
        <translation>第二个电台的呼号</translation>
    </message>
    <message>
        <source>Second station&apos;s RST</source>
        <translation>第二个电台的 RST</translation>
    </message>
    <message>
        <source>Second station&apos;s name</source>
        <translation>第二个电台的姓名</translation>
    </message>
    <message>
        <source>Second station&apos;s QTH</source>
        <translation>第二个电台的 QTH</translation>
    </message>
    <message>
        <source>Second station&apos;s number or park</source>
        <translation>第二个电台的编号或公园</translation>
    </message>
    <message>
        <source>RST s&amp;ent:</source>
        <translation>发出的 RST(&amp;E)：</translation>
    </message>
    <message>
        <source>RST you sent</source>
        <translation>你发出的 RST</translation>
    </message>
    <message>
        <source>&amp;Result:</source>
        <translation>结果(&amp;R)：</translation>
    </message>
    <message>
        <source>Result of the QSO</source>
        <translation>QSO 结果</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>另有 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the QSO data…</source>
        <translation>正在读取 QSO 数据…</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>轮到你了。</translation>
    </message>
    <message>
        <source>No QSO can be made: the QSO data could not be read (%1).</source>
        <translation>无法进行 QSO：无法读取 QSO 数据（%1）。</translation>
    </message>
    <message>
        <source>Some of the QSO data was left out: %1.</source>
        <translation>部分 QSO 数据被略去：%1。</translation>
    </message>
    <message>
        <source>Choose a kind of QSO and press Start.</source>
        <translation>选择 QSO 类型并按“开始”。</translation>
    </message>
    <message>
        <source>&amp;First station:</source>
        <translation>第一个电台(&amp;F)：</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>公园</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Listen: the partner calls CQ. Answer it with its call and yours, by key or under Your over.</source>
        <translation>请听：对方在呼 CQ。用电键或在“你的发送”中输入，以对方呼号和你的呼号回答。</translation>
    </message>
    <message>
        <source>Call CQ, by key or typed under Your over.</source>
        <translation>呼 CQ：用电键，或在“你的发送”中输入。</translation>
    </message>
    <message>
        <source>Copy the QSO: write what you hear under Copy, and the log of both stations.</source>
        <translation>抄收这个 QSO：在“抄收”中写下听到的内容，并填写两个电台的日志。</translation>
    </message>
    <message>
        <source>The QSO is over. Fill in the log and your copy, then Check.</source>
        <translation>QSO 已结束。填写日志和你的抄收，然后点“检查”。</translation>
    </message>
    <message>
        <source>The partner is sending.</source>
        <translation>对方正在发送。</translation>
    </message>
    <message>
        <source>Stopped. Fill in the log and your copy, then Check.</source>
        <translation>已停止。填写日志和你的抄收，然后点“检查”。</translation>
    </message>
</context>
<context>
    <name>RecognitionWindow</name>
    <message>
        <source>Recognition</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Answer &amp;window:</source>
        <translation>作答时限(&amp;W)：</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Answer window</source>
        <translation>作答时限</translation>
    </message>
    <message>
        <source>Seconds from the end of a character within which its key counts as in time</source>
        <translation>从字符结束起算的秒数，在此时间内按键即算及时</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Starts sounding characters; type each one as you recognise it</source>
        <translation>开始发出字符；每识别一个就输入一个</translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation>停止 (Esc)(&amp;T)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stops and shows the result</source>
        <translation>停止并显示结果</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Writes the last run&apos;s characters to a sound or MIDI file, with a text answer key beside it</source>
        <translation>将上一轮的字符写入声音或 MIDI 文件，并在旁边附上文本答案</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>按键(&amp;K)：</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Type the character you heard; no Enter needed</source>
        <translation>输入听到的字符；无需按 Enter</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>结果(&amp;U)：</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Per character, slowest first: the share answered in time and the median reaction time</source>
        <translation>按字符，最慢的在前：及时作答的比例和反应时间中位数</translation>
    </message>
    <message>
        <source>No characters are unlocked yet.</source>
        <translation>尚未解锁任何字符。</translation>
    </message>
    <message>
        <source>It was %1: type %1 to go on.</source>
        <translation>是 %1：输入 %1 继续。</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>尚无作答。</translation>
    </message>
    <message>
        <source>Per character, slowest first:</source>
        <translation>按字符，最慢的在前：</translation>
    </message>
    <message numerus="yes">
        <source>%n answered</source>
        <translation>
            <numerusform>已作答 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), no key</source>
        <extracomment>%1 is the character, %2 the share of its answers in time, %3 of %4 came in time</extracomment>
        <translation>%1：%2% 及时（%4 次中 %3 次），无按键</translation>
    </message>
    <message>
        <source>%1: %2 % in time (%3 of %4), median %5 ms</source>
        <extracomment>as above, and %5 the median reaction time in milliseconds</extracomment>
        <translation>%1：%2% 及时（%4 次中 %3 次），中位数 %5 ms</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n in time.</source>
        <extracomment>%1 of the answers came in time</extracomment>
        <translation>
            <numerusform>%n 次中 %1 次及时。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendingWindow</name>
    <message>
        <source>Sending</source>
        <translation>发报</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>电键(&amp;K)：</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>电键</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>手键</translation>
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
        <translation>速度(&amp;D)：</translation>
    </message>
    <message>
        <source>Keyer speed in words per minute</source>
        <translation>电子键速度，单位为每分钟字数</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>&amp;Reverse paddles</source>
        <translation>交换桨片(&amp;R)</translation>
    </message>
    <message>
        <source>Reverse paddles</source>
        <translation>交换桨片</translation>
    </message>
    <message>
        <source>&amp;MIDI input:</source>
        <translation>MIDI 输入(&amp;M)：</translation>
    </message>
    <message>
        <source>MIDI input</source>
        <translation>MIDI 输入</translation>
    </message>
    <message>
        <source>MIDI input status</source>
        <translation>MIDI 输入状态</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>文本(&amp;T)：</translation>
    </message>
    <message>
        <source>Text to send</source>
        <translation>要发送的文本</translation>
    </message>
    <message>
        <source>Straight key: Space or Left Ctrl · Paddles: Left/Right Ctrl, [ ], . /</source>
        <translation>手键：空格或左 Ctrl · 双桨键：左/右 Ctrl、[ ]、. /</translation>
    </message>
    <message>
        <source>Keys that key</source>
        <translation>用于拍发的按键</translation>
    </message>
    <message>
        <source>MIDI notes that key</source>
        <translation>用于拍发的 MIDI 音符</translation>
    </message>
    <message>
        <source>&amp;New groups</source>
        <translation>新的组(&amp;N)</translation>
    </message>
    <message>
        <source>New groups</source>
        <translation>新的组</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>检查(&amp;C)</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Decoded text</source>
        <translation>解码文本</translation>
    </message>
    <message>
        <source>Fist score</source>
        <translation>手法评分</translation>
    </message>
    <message>
        <source>Fist report</source>
        <translation>手法报告</translation>
    </message>
    <message>
        <source>Characters keyed least evenly</source>
        <translation>拍发最不均匀的字符</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Picture of what was keyed</source>
        <translation>拍发内容的图示</translation>
    </message>
    <message>
        <source>MIDI key adapter: note %1 keys the tone itself; notes %2 and %3 (or %4 and %5) are the dit and dah paddles; Note On and Note Off on any channel.</source>
        <extracomment>The MIDI notes a key adapter sends, from the adapters&apos; one table.</extracomment>
        <translation>MIDI 电键适配器：音符 %1 直接拍发音调；音符 %2 和 %3（或 %4 和 %5）为点桨和划桨；任意通道上的 Note On 和 Note Off。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Nothing was keyed, so there is nothing to check.</source>
        <translation>没有拍发任何内容，因此没有可检查的。</translation>
    </message>
    <message>
        <source>Fist score %1 of 100</source>
        <translation>手法评分 %1 / 100</translation>
    </message>
    <message>
        <source>Least even: %1</source>
        <translation>最不均匀：%1</translation>
    </message>
    <message>
        <source>Each mark and space keyed as a bar, the ideal timing beneath; the least even are red and flagged. %1</source>
        <translation>每个拍发的信号与间隔显示为一个条块，下方为理想时序；最不均匀的标为红色并加标记。%1</translation>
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
        <translation>Tonewick 无法将设置保存到 %1：%2。你所做的更改在 Tonewick 结束前一直有效，并会在文件可写时立即保存。</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>已有同名文件夹</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <extracomment>the middle of a sentence: why the settings file cannot be written</extracomment>
        <translation>文件无法写入</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>&amp;Pitch:</source>
        <translation>音高(&amp;P)：</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>音高</translation>
    </message>
    <message>
        <source>&amp;Instrument:</source>
        <translation>乐器(&amp;I)：</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>乐器</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>音量(&amp;V)：</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Synthesizer &amp;level:</source>
        <translation>合成器电平(&amp;L)：</translation>
    </message>
    <message>
        <source>Built-in synthesizer level</source>
        <translation>内置合成器电平</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>&amp;Effective speed (Farnsworth):</source>
        <translation>有效速度 (Farnsworth)(&amp;E)：</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>有效速度 (Farnsworth)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>&amp;Tone pitch:</source>
        <translation>音调频率(&amp;T)：</translation>
    </message>
    <message>
        <source>Click-free tone pitch</source>
        <translation>无咔嗒声音调的频率</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Rise ti&amp;me:</source>
        <translation>上升时间(&amp;M)：</translation>
    </message>
    <message>
        <source>Click-free tone rise time</source>
        <translation>无咔嗒声音调的上升时间</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Band conditions</source>
        <translation>频段条件</translation>
    </message>
    <message>
        <source>&amp;Noise</source>
        <translation>噪声(&amp;N)</translation>
    </message>
    <message>
        <source>Band noise</source>
        <translation>频段噪声</translation>
    </message>
    <message>
        <source>Signal to noise and the receiver filter shape the noise</source>
        <translation>信噪比和接收滤波器决定噪声的形态</translation>
    </message>
    <message>
        <source>Si&amp;gnal to noise:</source>
        <translation>信噪比(&amp;G)：</translation>
    </message>
    <message>
        <source>Signal-to-noise ratio in 500 Hz</source>
        <translation>500 Hz 内的信噪比</translation>
    </message>
    <message>
        <source>Receiver &amp;filter:</source>
        <translation>接收滤波器(&amp;F)：</translation>
    </message>
    <message>
        <source>Receiver filter bandwidth</source>
        <translation>接收滤波器带宽</translation>
    </message>
    <message>
        <source>Fa&amp;ding (QSB):</source>
        <translation>衰落 (QSB)(&amp;D)：</translation>
    </message>
    <message>
        <source>Fading</source>
        <translation>衰落</translation>
    </message>
    <message>
        <source>&amp;Static (QRN):</source>
        <translation>天电干扰 (QRN)(&amp;S)：</translation>
    </message>
    <message>
        <source>Static crashes</source>
        <translation>天电干扰</translation>
    </message>
    <message>
        <source>Other stations (&amp;QRM):</source>
        <translation>其他电台 (&amp;QRM)：</translation>
    </message>
    <message>
        <source>Other stations</source>
        <translation>其他电台</translation>
    </message>
    <message>
        <source>P&amp;review</source>
        <translation>试听(&amp;R)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>试听</translation>
    </message>
    <message>
        <source>Plays PARIS with the chosen sound at the current speed</source>
        <translation>以所选声音和当前速度播放 PARIS</translation>
    </message>
    <message>
        <source>Lang&amp;uage:</source>
        <translation>语言(&amp;U)：</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The language of the windows, from the next start of Tonewick</source>
        <translation>窗口的语言，自 Tonewick 下次启动起生效</translation>
    </message>
    <message>
        <source>Takes effect when Tonewick starts again.</source>
        <translation>Tonewick 重新启动后生效。</translation>
    </message>
    <message>
        <source>Bre&amp;ak-in:</source>
        <translation>插入收听(&amp;A)：</translation>
    </message>
    <message>
        <source>Break-in</source>
        <translation>插入收听</translation>
    </message>
    <message>
        <source>What the band and the stations do while you key</source>
        <translation>你拍发时频段和电台的表现</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Spea&amp;king voice:</source>
        <translation>朗读声音(&amp;K)：</translation>
    </message>
    <message>
        <source>Speaking voice</source>
        <translation>朗读声音</translation>
    </message>
    <message>
        <source>Speec&amp;h rate:</source>
        <translation>语速(&amp;H)：</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>语速</translation>
    </message>
    <message>
        <source> words per minute</source>
        <translation> 词/分钟</translation>
    </message>
    <message>
        <source>Speech v&amp;olume:</source>
        <translation>语音音量(&amp;O)：</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>语音音量</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Spell calls &amp;with:</source>
        <translation>呼号拼读方式(&amp;W)：</translation>
    </message>
    <message>
        <source>Spell calls and characters with</source>
        <translation>呼号和字符的拼读方式</translation>
    </message>
    <message>
        <source>Say a&amp;bbreviations as their meaning (TNX: thanks)</source>
        <translation>按含义朗读缩略语(&amp;B)（TNX：thanks）</translation>
    </message>
    <message>
        <source>Sa&amp;y the answer in drills:</source>
        <translation>练习中朗读答案(&amp;Y)：</translation>
    </message>
    <message>
        <source>Say the answer in drills</source>
        <translation>练习中朗读答案</translation>
    </message>
    <message>
        <source>In the Lessons, Sprint and Recognition windows</source>
        <translation>在课程、冲刺和识别窗口中</translation>
    </message>
</context>
<context>
    <name>SoundOutput</name>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont; the package fluid-soundfont-gm provides one (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas. fluid-soundfont-gm is the name of a Debian package.</extracomment>
        <translation>内置合成器找不到 General MIDI 音色库；软件包 fluid-soundfont-gm 提供一个（查找了：%1）。Tonewick 将在无声状态下继续。</translation>
    </message>
    <message>
        <source>The built-in synthesizer found no General MIDI soundfont (looked for %1). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont files looked for, separated by commas</extracomment>
        <translation>内置合成器找不到 General MIDI 音色库（查找了：%1）。Tonewick 将在无声状态下继续。</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1. Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file</extracomment>
        <translation>内置合成器无法载入音色库 %1。Tonewick 将在无声状态下继续。</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not load the soundfont %1 (%2). Tonewick goes on without sound.</source>
        <extracomment>%1: the soundfont file; %2: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>内置合成器无法载入音色库 %1（%2）。Tonewick 将在无声状态下继续。</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started. Tonewick goes on without sound.</source>
        <translation>无法启动内置合成器。Tonewick 将在无声状态下继续。</translation>
    </message>
    <message>
        <source>The built-in synthesizer could not be started (%1). Tonewick goes on without sound.</source>
        <extracomment>%1: the synthesizer&apos;s own words (English) for what went wrong</extracomment>
        <translation>无法启动内置合成器（%1）。Tonewick 将在无声状态下继续。</translation>
    </message>
    <message>
        <source>The built-in synthesizer has nothing to sound through: no sound server answered and no sound card could be opened (tried %1). Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;. Tonewick goes on without sound.</source>
        <extracomment>%1: the audio drivers tried (pulseaudio, alsa, ...), separated by commas. &quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>内置合成器没有可发声的途径：没有声音服务器应答，也无法打开任何声卡（已尝试：%1）。请启动声音服务器（PulseAudio 或 PipeWire），或在“配置”&gt;“MIDI 设备”中选择一个 MIDI 端口。Tonewick 将在无声状态下继续。</translation>
    </message>
    <message>
        <source>The built-in synthesizer is not open.</source>
        <translation>内置合成器未打开。</translation>
    </message>
    <message>
        <source>The built-in synthesizer does not take this MIDI message.</source>
        <translation>内置合成器不接受此 MIDI 消息。</translation>
    </message>
    <message>
        <source>The built-in synthesizer refused a MIDI message.</source>
        <translation>内置合成器拒绝了一条 MIDI 消息。</translation>
    </message>
    <message>
        <source>The built-in synthesizer&apos;s sound output has stopped taking notes.</source>
        <translation>内置合成器的声音输出已不再接受音符。</translation>
    </message>
    <message>
        <source>The sound server has gone away, so the built-in synthesizer is silent. It sounds again as soon as a sound server runs. Start the sound server (PulseAudio or PipeWire), or choose a MIDI port in &quot;Config&quot; &gt; &quot;MIDI-Device&quot;.</source>
        <extracomment>&quot;Config&quot; &gt; &quot;MIDI-Device&quot; are the main window&apos;s menu and its command.</extracomment>
        <translation>声音服务器已消失，因此内置合成器无声。一旦有声音服务器运行，它就会再次发声。请启动声音服务器（PulseAudio 或 PipeWire），或在“配置”&gt;“MIDI 设备”中选择一个 MIDI 端口。</translation>
    </message>
</context>
<context>
    <name>SpokenSetDialog</name>
    <message>
        <source>Export spoken set</source>
        <translation>导出语音组</translation>
    </message>
    <message>
        <source>Each item is sent in Morse, then said, then sent again: a set to copy by ear, anywhere.</source>
        <translation>每个条目先以莫尔斯电码发送，再朗读，然后再发送一次：一组随时随地都能凭耳朵抄收的练习。</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>来源(&amp;S)：</translation>
    </message>
    <message>
        <source>Source of the items</source>
        <translation>条目来源</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>文件(&amp;F)：</translation>
    </message>
    <message>
        <source>Text or list file</source>
        <translation>文本或名单文件</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>浏览查找文件</translation>
    </message>
    <message>
        <source>&amp;Lesson:</source>
        <translation>课程(&amp;L)：</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>课程</translation>
    </message>
    <message>
        <source>How ma&amp;ny:</source>
        <translation>数量(&amp;N)：</translation>
    </message>
    <message>
        <source>How many words or callsigns</source>
        <translation>单词或呼号的数量</translation>
    </message>
    <message>
        <source>Character spee&amp;d:</source>
        <translation>字符速度(&amp;D)：</translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation>字符速度</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>Effecti&amp;ve speed:</source>
        <translation>有效速度(&amp;V)：</translation>
    </message>
    <message>
        <source>Effective speed (Farnsworth)</source>
        <translation>有效速度 (Farnsworth)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Pa&amp;use around the voice:</source>
        <translation>语音前后停顿(&amp;U)：</translation>
    </message>
    <message>
        <source>Pause around the voice</source>
        <translation>语音前后停顿</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>&amp;Gap between items:</source>
        <translation>条目间隔(&amp;G)：</translation>
    </message>
    <message>
        <source>Gap between items</source>
        <translation>条目间隔</translation>
    </message>
    <message>
        <source>&amp;Morse sounds:</source>
        <translation>莫尔斯发送次数(&amp;M)：</translation>
    </message>
    <message>
        <source>Times the Morse sounds</source>
        <translation>莫尔斯电码发送的次数</translation>
    </message>
    <message>
        <source>The first before the voice, the others after it</source>
        <translation>第一次在语音之前，其余在语音之后</translation>
    </message>
    <message>
        <source> times</source>
        <translation> 次</translation>
    </message>
    <message>
        <source>Voice sa&amp;ys it:</source>
        <translation>语音朗读次数(&amp;Y)：</translation>
    </message>
    <message>
        <source>Times the voice says it</source>
        <translation>语音朗读的次数</translation>
    </message>
    <message>
        <source>Fi&amp;xed pitch:</source>
        <translation>固定音高(&amp;X)：</translation>
    </message>
    <message>
        <source>Fixed pitch</source>
        <translation>固定音高</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>&amp;Random pitch per item (500 to 900 Hz)</source>
        <translation>每个条目随机音高(&amp;R)（500 到 900 Hz）</translation>
    </message>
    <message>
        <source>Cour&amp;tesy tone between items</source>
        <translation>条目之间加提示音(&amp;T)</translation>
    </message>
</context>
<context>
    <name>SprintWindow</name>
    <message>
        <source>Sprint</source>
        <translation>冲刺</translation>
    </message>
    <message>
        <source>&amp;What is sent:</source>
        <translation>发送内容(&amp;W)：</translation>
    </message>
    <message>
        <source>What is sent</source>
        <translation>发送内容</translation>
    </message>
    <message>
        <source>Generated callsigns, callsigns from a list file, common English words, or abbreviations and Q codes</source>
        <translation>生成的呼号、名单文件中的呼号、常用英语单词，或缩略语与 Q 简语</translation>
    </message>
    <message>
        <source>List &amp;file...</source>
        <translation>名单文件(&amp;F)...</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>名单文件</translation>
    </message>
    <message>
        <source>Chooses the file of callsigns, one a line</source>
        <translation>选择呼号文件，每行一个</translation>
    </message>
    <message>
        <source>Start s&amp;peed:</source>
        <translation>起始速度(&amp;P)：</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WPM</translation>
    </message>
    <message>
        <source>Start speed</source>
        <translation>起始速度</translation>
    </message>
    <message>
        <source>Words per minute of the first item</source>
        <translation>第一个条目的每分钟字数</translation>
    </message>
    <message>
        <source>Fi&amp;xed speed</source>
        <translation>固定速度(&amp;X)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>固定速度</translation>
    </message>
    <message>
        <source>Keeps the start speed for every item; such practice is kept apart from the best attempts</source>
        <translation>每个条目都保持起始速度；这种练习与最佳成绩分开记录</translation>
    </message>
    <message>
        <source>Different p&amp;itch per item</source>
        <translation>每个条目不同音高(&amp;I)</translation>
    </message>
    <message>
        <source>Different pitch per item</source>
        <translation>每个条目不同音高</translation>
    </message>
    <message>
        <source>Sends each item up to seven semitones above or below the chosen pitch, as on a crowded band</source>
        <translation>每个条目的音高在所选音高上下七个半音以内，如同拥挤的频段</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Starts an attempt of 50 items</source>
        <translation>开始一次 50 个条目的尝试</translation>
    </message>
    <message>
        <source>&amp;Replay (F6)</source>
        <translation>重放 (F6)(&amp;R)</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>重放</translation>
    </message>
    <message>
        <source>Sends the current item again; it then scores half</source>
        <translation>再次发送当前条目；该条目只计一半分数</translation>
    </message>
    <message>
        <source>S&amp;top (Esc)</source>
        <translation>停止 (Esc)(&amp;T)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ends the attempt</source>
        <translation>结束本次尝试</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Writes the last attempt&apos;s items to a sound or MIDI file, with a text answer key beside it</source>
        <translation>将上次尝试的条目写入声音或 MIDI 文件，并在旁边附上文本答案</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>答案(&amp;A)：</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Type what you heard and press Enter</source>
        <translation>输入听到的内容并按 Enter</translation>
    </message>
    <message>
        <source>Res&amp;ult:</source>
        <translation>结果(&amp;U)：</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Every item: what was sent, what was typed with the differences marked, its speed and points; the total and the best attempts</source>
        <translation>每个条目：发送的内容、输入的内容（标出差异）、速度和分数；总分与最佳尝试</translation>
    </message>
    <message>
        <source>Generated callsigns</source>
        <translation>生成的呼号</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>名单文件中的呼号</translation>
    </message>
    <message>
        <source>Common English words</source>
        <translation>常用英语单词</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>缩略语与 Q 简语</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>呼号名单</translation>
    </message>
    <message>
        <source>Callsign lists (*.txt *.scp);;All files (*)</source>
        <translation>呼号名单 (*.txt *.scp);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Item %1 of %2 · %3 WPM · %4 points</source>
        <extracomment>%1 is the item&apos;s number, %2 how many there are, %3 its speed, %4 the points so far</extracomment>
        <translation>第 %1 / %2 条 · %3 WPM · %4 分</translation>
    </message>
    <message>
        <source>Sent</source>
        <extracomment>the headers of the table of answers: the item sent, what was typed, its speed, its points</extracomment>
        <translation>发送</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best attempts&lt;/b&gt; (%1)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;最佳尝试&lt;/b&gt;（%1）&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;none yet&lt;/p&gt;</source>
        <translation>&lt;p&gt;暂无&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 · %2 points · up to %3 WPM</source>
        <extracomment>a best sprint: %1 when it was, %2 its points, %3 its top speed</extracomment>
        <translation>%1 · %2 分 · 最高 %3 WPM</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;总分：%1 分&lt;/b&gt;，最高速度 %2 WPM&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Total: %1 points&lt;/b&gt;, highest speed %2 WPM (practice: not among the best)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;总分：%1 分&lt;/b&gt;，最高速度 %2 WPM（练习：不计入最佳）&lt;/p&gt;</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WPM</translation>
    </message>
    <message>
        <source>%1 (replayed)</source>
        <extracomment>an item&apos;s points when it was heard again, which halves them</extracomment>
        <translation>%1（重放）</translation>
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
        <translation>业余无线电自由软件</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>The text file to play, as Load File chose it</source>
        <translation>要播放的文本文件，由“载入文件”选定</translation>
    </message>
    <message>
        <source>Read File</source>
        <translation>读取文件</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Read Blaster</source>
        <translation>读取 Blaster</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>快</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>慢</translation>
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
        <translation>节拍长度（毫秒）：向左更快，向右更慢</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Sound_Device</source>
        <translation>声音设备(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Trainning</source>
        <translation>训练(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Config</source>
        <translation>配置(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>导出(&amp;E)...</translation>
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
        <translation>键盘(&amp;Y)</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>课程(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>进度(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>发报(&amp;S)</translation>
    </message>
    <message>
        <source>Spr&amp;int</source>
        <translation>冲刺(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Recognition</source>
        <translation>识别(&amp;R)</translation>
    </message>
    <message>
        <source>MIDI-Device</source>
        <translation>MIDI 设备</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>设置(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;About Tonewick 2</source>
        <translation>关于 Tonewick 2(&amp;A)</translation>
    </message>
    <message>
        <source>Ac&amp;knowledges</source>
        <translation>致谢(&amp;K)</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>载入文件</translation>
    </message>
    <message>
        <source>the loaded file %1</source>
        <translation>已载入的文件 %1</translation>
    </message>
    <message>
        <source>the Morse heard last</source>
        <translation>最近听到的莫尔斯电码</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Acknowledges</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>There is nothing to export yet: open a text file or play a drill first</source>
        <translation>还没有可导出的内容：请先打开一个文本文件或进行一项练习</translation>
    </message>
    <message>
        <source>Export s&amp;poken set...</source>
        <translation>导出语音组(&amp;P)...</translation>
    </message>
    <message>
        <source>Pile-&amp;up</source>
        <translation>抢呼(&amp;U)</translation>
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
        <translation>载入文件</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Enter opens the folder chosen</source>
        <translation>按 Enter 打开所选文件夹</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Enter loads the file chosen</source>
        <translation>按 Enter 载入所选文件</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Enter loads the file named</source>
        <translation>按 Enter 载入所填文件</translation>
    </message>
    <message>
        <source>Text Files|*.txt|All files (*.*)|*.*</source>
        <extracomment>Pairs of a description and its masks, parted by &quot;|&quot;: translate the descriptions, keep the masks and every &quot;|&quot;</extracomment>
        <translation>文本文件|*.txt|所有文件 (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Type to hear</source>
        <translation>输入即可收听</translation>
    </message>
    <message>
        <source>Every letter, digit and mark typed here sounds its code</source>
        <translation>在此输入的每个字母、数字和符号都会发出其电码</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Simbols</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Number of</source>
        <extracomment>The first line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation>字符</translation>
    </message>
    <message>
        <source>Characters</source>
        <extracomment>The second line of two over the length box: &quot;Number of&quot; / &quot;Characters&quot;</extracomment>
        <translation>数量</translation>
    </message>
    <message>
        <source>Number of characters</source>
        <translation>字符数量</translation>
    </message>
    <message>
        <source>Generate a New Sequence</source>
        <translation>生成新序列</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>收听</translation>
    </message>
    <message>
        <source>Write here the sequence you heard: </source>
        <translation>在此写下你听到的序列，</translation>
    </message>
    <message>
        <source>Your copy</source>
        <translation>你的抄收</translation>
    </message>
    <message>
        <source>Write the sequence you heard, then press Verify</source>
        <translation>写下你听到的序列，然后按“核对”</translation>
    </message>
    <message>
        <source>and press Verify. </source>
        <extracomment>The second line of the instruction over the answer box, after &quot;Write here the sequence you heard&quot;</extracomment>
        <translation>然后按“核对”。</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>核对</translation>
    </message>
    <message>
        <source>If you already can&apos;t</source>
        <extracomment>Lines of one sentence beside the Show button, each a label of its own: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>如果你还是</translation>
    </message>
    <message>
        <source>discover the sequence</source>
        <extracomment>The second line of the sentence beside the Show button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>听不出这个序列，</translation>
    </message>
    <message>
        <source>press this button : </source>
        <extracomment>The last line of the sentence beside the Show button, before the button: &quot;If you already can&apos;t&quot; / &quot;discover the sequence&quot; / &quot;press this button : &quot;</extracomment>
        <translation>请按此按钮：</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>The sequence</source>
        <translation>序列</translation>
    </message>
    <message>
        <source>Weak characters more often</source>
        <translation>弱项字符更常出现</translation>
    </message>
    <message>
        <source>Draws each character in proportion to how often it was missed or confused in its recent checks</source>
        <translation>按每个字符在最近检查中漏抄或混淆的频率来抽取</translation>
    </message>
    <message>
        <source>Your copy checked</source>
        <translation>已核对的抄收</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the verdict when the copy is the sequence</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>tonewick::app::ExportRunner</name>
    <message>
        <source>Exporting %1</source>
        <extracomment>%1 is the file written</extracomment>
        <translation>正在导出 %1</translation>
    </message>
    <message>
        <source>Exporting %1 to %2</source>
        <extracomment>%1 is what is exported (&quot;the loaded file cq.txt&quot;), %2 the file written</extracomment>
        <translation>正在将%1导出到 %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::FileLoadProgress</name>
    <message>
        <source>Loading %1</source>
        <translation>正在载入 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::KeyedTimelineView</name>
    <message>
        <source>Picture of what was keyed</source>
        <translation>拍发内容的图示</translation>
    </message>
    <message>
        <source>Keyed</source>
        <translation>实际拍发</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>理想值</translation>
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
        <translation>正在使用：%1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Looking for sound outputs…</source>
        <translation>正在查找声音输出…</translation>
    </message>
    <message>
        <source>%1 (in use)</source>
        <translation>%1（正在使用）</translation>
    </message>
</context>
<context>
    <name>tonewick::forms::SettingsDialog</name>
    <message>
        <source>A MIDI port plays now: Tone pitch, Rise time and the band conditions sound through the built-in synthesizer only (Config &gt; MIDI-Device).</source>
        <translation>当前由 MIDI 端口播放：音调频率、上升时间和频段条件只在内置合成器上生效（配置 &gt; MIDI 设备）。</translation>
    </message>
    <message>
        <source>The click-free tone sounds at Tone pitch; Pitch is the other instruments&apos; MIDI note.</source>
        <translation>无咔嗒声音调按“音调频率”发声；“音高”是其他乐器的 MIDI 音符。</translation>
    </message>
    <message>
        <source>Tone pitch and Rise time shape the click-free tone, the first instrument.</source>
        <translation>音调频率和上升时间决定无咔嗒声音调（第一个乐器）的形态。</translation>
    </message>
    <message>
        <source>The ratio and the filter below shape it.</source>
        <translation>由下面的信噪比和滤波器决定其形态。</translation>
    </message>
    <message>
        <source>The ratio and the filter need noise.</source>
        <translation>信噪比和滤波器需要开启噪声。</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Slow (about 0.1 Hz)</source>
        <translation>慢（约 0.1 Hz）</translation>
    </message>
    <message>
        <source>Fast (about 1 Hz)</source>
        <translation>快（约 1 Hz）</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>轻</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>重</translation>
    </message>
    <message>
        <source>Sine, click-free</source>
        <translation>正弦波，无咔嗒声</translation>
    </message>
    <message>
        <source>Sine, click-free (built-in synthesizer only)</source>
        <translation>正弦波，无咔嗒声（仅内置合成器）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a General MIDI program: its number and its name, which stays in English, as synthesizers show it</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bank %1 · %2 %3</source>
        <translation>音色库 %1 · %2 %3</translation>
    </message>
    <message>
        <source>Bank %1 · %2</source>
        <translation>音色库 %1 · %2</translation>
    </message>
    <message>
        <source>Characters at %1 WPM. A slower effective speed adds silence between characters and words.</source>
        <translation>字符速度 %1 WPM。有效速度较慢时，会在字符和单词之间加入静音。</translation>
    </message>
    <message>
        <source>As on the desktop (%1)</source>
        <extracomment>the first choice of language: the desktop&apos;s, whose own name is %1</extracomment>
        <translation>跟随桌面（%1）</translation>
    </message>
    <message>
        <source>Mute the receiver</source>
        <translation>接收机静音</translation>
    </message>
    <message>
        <source>Receiver 20 dB down</source>
        <translation>接收机衰减 20 dB</translation>
    </message>
    <message>
        <source>ITU spelling words (Kilo, One, Alpha)</source>
        <translation>ITU 拼读词（Kilo, One, Alpha）</translation>
    </message>
    <message>
        <source>Letters (K, 1, A)</source>
        <translation>字母（K, 1, A）</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>After a miss only</source>
        <translation>仅在答错后</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>总是</translation>
    </message>
    <message>
        <source>Looking for the installed voices…</source>
        <translation>正在查找已安装的语音…</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>a voice&apos;s name and its language: &quot;English (Great Britain) · en-gb&quot;</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1（未安装）</translation>
    </message>
    <message>
        <source>Speech cannot start: %1. The package espeak-ng-data holds the voices.</source>
        <translation>无法启动语音：%1。语音包含在软件包 espeak-ng-data 中。</translation>
    </message>
    <message>
        <source>no voice is installed</source>
        <translation>未安装任何语音</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed any more: choose another.</source>
        <translation>语音“%1”已不再安装：请另选一个。</translation>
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
        <translation>导出(&amp;E)...</translation>
    </message>
    <message>
        <source>Said by the voice &quot;%1&quot; at %2 words per minute (Config, Settings, Speech).</source>
        <translation>由语音“%1”以每分钟 %2 词朗读（配置 &gt; 设置 &gt; 语音）。</translation>
    </message>
    <message>
        <source> time</source>
        <translation> 次</translation>
    </message>
    <message>
        <source> times</source>
        <translation> 次</translation>
    </message>
    <message>
        <source>Words of a text file</source>
        <translation>文本文件中的单词</translation>
    </message>
    <message>
        <source>Characters of a lesson</source>
        <translation>某课的字符</translation>
    </message>
    <message>
        <source>Common words of a lesson</source>
        <translation>某课的常用单词</translation>
    </message>
    <message>
        <source>Callsigns, generated</source>
        <translation>生成的呼号</translation>
    </message>
    <message>
        <source>Callsigns from a list file</source>
        <translation>名单文件中的呼号</translation>
    </message>
    <message>
        <source>Abbreviations and Q codes</source>
        <translation>缩略语与 Q 简语</translation>
    </message>
    <message>
        <source>Callsign list</source>
        <translation>呼号名单</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>文本文件</translation>
    </message>
    <message>
        <source>Text files (*.txt *.scp);;All files (*)</source>
        <translation>文本文件 (*.txt *.scp);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Choose the file first (Browse...).</source>
        <translation>请先选择文件（浏览...）。</translation>
    </message>
</context>
<context>
    <name>tonewick::playback::TonePlayer</name>
    <message>
        <source>The sound output &quot;%1&quot; is not there any more; Tonewick uses &quot;%2&quot; instead</source>
        <translation>声音输出“%1”已不存在；Tonewick 改用“%2”</translation>
    </message>
</context>
<context>
    <name>tonewick::speech::SpokenAnswers</name>
    <message>
        <source>The answer cannot be heard: %1</source>
        <translation>无法听到答案：%1</translation>
    </message>
</context>
</TS>
