<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AdvicePanel</name>
    <message>
        <source>听牌价值 %1</source>
        <translation>Ready value %1</translation>
    </message>
    <message>
        <source>难以胡牌</source>
        <translation>Hard to win</translation>
    </message>
    <message>
        <source>评估≥%1</source>
        <translation>Cost ≥%1</translation>
    </message>
    <message>
        <source>评估 %1</source>
        <translation>Cost %1</translation>
    </message>
    <message>
        <source>吃</source>
        <translation>Chow</translation>
    </message>
    <message>
        <source>碰</source>
        <translation>Pung</translation>
    </message>
    <message>
        <source>杠</source>
        <translation>Kong</translation>
    </message>
    <message>
        <source>过</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>听牌</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>一向听</source>
        <translation>1 from ready</translation>
    </message>
    <message>
        <source>二向听</source>
        <translation>2 from ready</translation>
    </message>
    <message>
        <source>三向听</source>
        <translation>3 from ready</translation>
    </message>
    <message>
        <source>四向听</source>
        <translation>4 from ready</translation>
    </message>
    <message>
        <source>五向听</source>
        <translation>5 from ready</translation>
    </message>
    <message>
        <source>六向听</source>
        <translation>6 from ready</translation>
    </message>
    <message>
        <source>%1向听</source>
        <translation>%1 from ready</translation>
    </message>
    <message>
        <source>推荐：胡 %1</source>
        <translation>Suggested: Win on %1</translation>
    </message>
    <message>
        <source>推荐：过</source>
        <translation>Suggested: Pass</translation>
    </message>
    <message>
        <source>推荐：%1 %2</source>
        <translation>Suggested: %1 %2</translation>
    </message>
    <message>
        <source>AI建议：现在轮到其他玩家，无需决定</source>
        <translation>Suggest: another player&apos;s turn, nothing to decide</translation>
    </message>
    <message>
        <source>AI建议：手中只剩万能牌，打哪张都一样</source>
        <translation>Suggest: only wild tiles left, any discard is as good</translation>
    </message>
    <message>
        <source>AI建议：请先点击“开始”，出牌或叫牌时再来问</source>
        <translation>Suggest: click Start, then ask at a discard or a claim</translation>
    </message>
    <message>
        <source>推荐打出 %1</source>
        <translation>Discard %1</translation>
    </message>
    <message>
        <source>打出后：%1</source>
        <translation>After it: %1</translation>
    </message>
    <message>
        <source>听 %1张：</source>
        <translation>Wins on %1 tiles:</translation>
    </message>
    <message>
        <source>有效进张 %1张：</source>
        <translation>Useful tiles %1:</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>AI：%1</source>
        <translation>AI: %1</translation>
    </message>
    <message>
        <source>其他打法都不能听牌</source>
        <translation>No other discard is ready</translation>
    </message>
    <message>
        <source>次优 %1：%2</source>
        <translation>Next best %1: %2</translation>
    </message>
    <message>
        <source>听牌价值：胡牌张数×平均倍数，越高越好</source>
        <translation>Ready value: winning tiles × mean multiplier, higher is better</translation>
    </message>
    <message>
        <source>评估：胡得越慢越小越高，越低越好</source>
        <translation>Cost: higher for a slower, smaller win; lower is better</translation>
    </message>
    <message>
        <source>和牌即得分，AI总是胡</source>
        <translation>A win scores at once: the AI always wins</translation>
    </message>
    <message>
        <source>AI会开杠，再摸一张</source>
        <translation>The AI would kong and draw again</translation>
    </message>
    <message>
        <source>AI不杠，打出 %1</source>
        <translation>The AI would not kong; discard %1</translation>
    </message>
    <message>
        <source>%1后打出 %2</source>
        <translation>%1, then discard %2</translation>
    </message>
    <message>
        <source>叫牌后 %1</source>
        <translation>With the claim: %1</translation>
    </message>
    <message>
        <source>不叫 %1</source>
        <translation>Without it: %1</translation>
    </message>
    <message>
        <source>叫牌的好处不够大，AI不叫</source>
        <translation>The claim gains too little: the AI passes</translation>
    </message>
    <message>
        <source>叫牌明显更好，AI会叫</source>
        <translation>The claim is clearly better: the AI claims</translation>
    </message>
    <message>
        <source> </source>
        <comment>between two useful tiles</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>AnalysisPanel</name>
    <message>
        <source>和了</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>听牌</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>一</source>
        <translation>1</translation>
    </message>
    <message>
        <source>二</source>
        <translation>2</translation>
    </message>
    <message>
        <source>三</source>
        <translation>3</translation>
    </message>
    <message>
        <source>四</source>
        <translation>4</translation>
    </message>
    <message>
        <source>五</source>
        <translation>5</translation>
    </message>
    <message>
        <source>六</source>
        <translation>6</translation>
    </message>
    <message>
        <source>七</source>
        <translation>7</translation>
    </message>
    <message>
        <source>八</source>
        <translation>8</translation>
    </message>
    <message>
        <source>%1向听</source>
        <translation>%1 from ready</translation>
    </message>
</context>
<context>
    <name>ClaimBadges</name>
    <message>
        <source>吃</source>
        <translation>Chow</translation>
    </message>
    <message>
        <source>杠</source>
        <translation>Kong</translation>
    </message>
    <message>
        <source>胡</source>
        <translation>Win</translation>
    </message>
    <message>
        <source>碰</source>
        <translation>Pung</translation>
    </message>
</context>
<context>
    <name>ClaimOfferBar</name>
    <message>
        <source>吃 %1</source>
        <translation>Chow %1</translation>
    </message>
    <message>
        <source>碰 %1</source>
        <translation>Pung %1</translation>
    </message>
    <message>
        <source>杠 %1</source>
        <translation>Kong %1</translation>
    </message>
    <message>
        <source>自摸 %1</source>
        <translation>Self-draw %1</translation>
    </message>
    <message>
        <source>胡 %1</source>
        <translation>Win %1</translation>
    </message>
    <message>
        <source>过</source>
        <translation>Pass</translation>
    </message>
</context>
<context>
    <name>DangerDisplay</name>
    <message>
        <source>危险度：打出后别家胡这张牌的可能</source>
        <translation>Danger: the chance that another player wins on this tile if you throw it</translation>
    </message>
    <message>
        <source>打安全牌：%1和%2差不多快，但%2的危险度%3，%1只有%4</source>
        <translation>Playing safe: %1 and %2 are about as fast, but %2 has a danger of %3 and %1 only %4</translation>
    </message>
    <message>
        <source>注意：%1的危险度%2，可能放铳</source>
        <translation>Careful: %1 has a danger of %2 and may deal in</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>入门</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>高手</source>
        <translation>Hard</translation>
    </message>
</context>
<context>
    <name>ExplainPanel</name>
    <message>
        <source>摆牌：单击牌库放入手牌，双击记为死牌；单击手牌选为打出（再点一张比较两种打法），双击手牌拿走，单击死牌拿回</source>
        <translation>Palette: click adds, double-click marks dead. Hand: click picks a discard (two to compare), double-click removes. Dead: click returns</translation>
    </message>
    <message>
        <source>先摆满14张手牌（现在%1张）：单击左边牌库里的牌放入手牌</source>
        <translation>First fill the hand to 14 tiles (now %1): click tiles in the palette on the left</translation>
    </message>
    <message>
        <source>先单击手牌中要打出的牌（可选两张比较），再按“AI计算”</source>
        <translation>First click the hand tile to discard (or two to compare), then press &quot;Compute&quot;</translation>
    </message>
    <message>
        <source>%1剩%2张</source>
        <translation>%1: %2 left</translation>
    </message>
    <message>
        <source>和牌张：</source>
        <translation>Winning tiles: </translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>打%1最好：在同样的%2个牌序上，打%1平均第%3张牌和牌，打%4第%5张，早%6张（约%7巡）</source>
        <translation>Discard %1 is best: on the same %2 tile orders it wins at tile %3 on average, discard %4 at tile %5: %6 tiles (about %7 turns) sooner</translation>
    </message>
    <message>
        <source>；有效牌只数下一张（%1张对%2张），模拟一直打到和牌</source>
        <translation>; useful tiles count only the next draw (%1 against %2), the playouts go on to the win</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>HandReview</name>
    <message>
        <source>东</source>
        <translation>East</translation>
    </message>
    <message>
        <source>南</source>
        <translation>South</translation>
    </message>
    <message>
        <source>西</source>
        <translation>West</translation>
    </message>
    <message>
        <source>北</source>
        <translation>North</translation>
    </message>
    <message>
        <source>新的一局比赛</source>
        <translation>A new match</translation>
    </message>
    <message>
        <source>第%1盘 发牌</source>
        <translation>Hand %1: the deal</translation>
    </message>
    <message>
        <source> 摸 </source>
        <translation> draws </translation>
    </message>
    <message>
        <source> 打出 </source>
        <translation> discards </translation>
    </message>
    <message>
        <source> 吃 </source>
        <translation> chows </translation>
    </message>
    <message>
        <source> 碰 </source>
        <translation> pungs </translation>
    </message>
    <message>
        <source> 杠 </source>
        <translation> kongs </translation>
    </message>
    <message>
        <source> 胡 </source>
        <translation> wins on </translation>
    </message>
    <message>
        <source>流局</source>
        <translation>Drawn hand</translation>
    </message>
    <message>
        <source>本盘结束</source>
        <translation>End of the hand</translation>
    </message>
    <message>
        <source>比赛结束</source>
        <translation>End of the match</translation>
    </message>
</context>
<context>
    <name>HandValue</name>
    <message>
        <source>手牌价值100+%1</source>
        <translation>Hand value 100+%1</translation>
    </message>
    <message>
        <source>手牌价值%1</source>
        <translation>Hand value%1</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>键盘操作：←/→ 选牌，Enter或空格 出牌（吃牌时选用于吃牌的牌），C 吃，P 碰，K 杠，H 胡，Esc或X 过，A AI建议，Ctrl+N 开始，F1 帮助，Ctrl+F1 关于。</source>
        <translation>Keyboard: ←/→ select a tile, Enter or Space discard it (for a chow: pick the tile to chow with), C Chow, P Pung, K Kong, H Win, Esc or X Pass, A AI suggestion, Ctrl+N Start, F1 Help, Ctrl+F1 About.</translation>
    </message>
    <message>
        <source>南/西/北三方均为标准AI</source>
        <translation>South, West and North are Normal AI players</translation>
    </message>
    <message>
        <source>Velmora____本软件用于测试和提高麻将爱好者水平。</source>
        <translation>Velmora____This program tests and improves the play of mahjong enthusiasts.</translation>
    </message>
    <message>
        <source>◆使用者方位固定为东方，%1，对战为随机牌局，循环坐庄。难度在左下“难度”中选择，每局比赛开始前可改。</source>
        <translation>◆You always sit East; %1. Every deal is random and the dealer passes round. Choose the difficulty under &quot;AI&quot; at the lower left; it can be changed before each match.</translation>
    </message>
    <message>
        <source>◆软件操作简单，点击开始即可对战，吃碰杠胡均有提示，提示栏写明所叫的牌。吃牌时如果有多种吃法，点击提示栏中的吃法，或点击手中用于吃牌中最小的一张即可。桌上红框标出最后打出的牌。</source>
        <translation>◆Play is simple: click Start to play; Chow, Pung, Kong and Win are offered when they are possible, and the bar above the buttons names the tile on offer. When a chow can be made in more than one way, click the chow you want in that bar, or the lowest of your tiles that make it. A red frame marks the last tile discarded.</translation>
    </message>
    <message>
        <source>◆各地麻将打法千姿百态不可尽数，软件左下列出了一些基础规则，您可以设置为最贴近您那边打法的规则，一局（8盘）之内规则须相同，一局完成后才能修改规则。</source>
        <translation>◆Mahjong is played in countless ways from place to place. The lower left lists some basic rules: set them to those closest to the way you play. The rules stay the same within a match (8 hands) and can be changed only when it is over.</translation>
    </message>
    <message>
        <source>◆出牌时有疑惑时可参考AI推荐打法（并说明理由），也可点击门风让AI明牌进行观摩。勾选“出牌确认”后，单击选牌，再次单击才打出。</source>
        <translation>◆When unsure what to discard, ask for the AI&apos;s suggestion, which gives its reasons; you can also click a seat&apos;s wind to see that AI player&apos;s hand. With &quot;Confirm discards&quot; ticked, a click selects a tile and a second click discards it.</translation>
    </message>
    <message>
        <source>◆品级的评定以名次为主胜率为辅，由于麻将存在较大的运气成份，完成5局比赛前显示“定级中”，16局后品级才会接近您的真实水平。</source>
        <translation>◆Your rank comes mainly from your placings, then from your win rate. Mahjong holds a good deal of luck: until 5 matches are finished the rank reads &quot;Qualifying&quot;, and only after 16 matches does it come close to your real level.</translation>
    </message>
    <message>
        <source>◆本软件需要较大算力，建议在I7或更高级的电脑上运行，I5/I3的电脑运算会花费较长时间。</source>
        <translation>◆The program needs a lot of computing power: an i7 or better is recommended; on an i5 or i3 the AI takes longer.</translation>
    </message>
    <message>
        <source>◆每盘结束后可点击“复盘”，查看AI对您每一个决定的评价。</source>
        <translation>◆After each hand, click &quot;Review&quot; to see what the AI thinks of each of your decisions.</translation>
    </message>
    <message>
        <source>南/西/北三方均为入门AI（只按牌效出牌，不看牌桌，只碰不吃）</source>
        <translation>South, West and North are Easy AI players (tile efficiency alone, blind to the table, pungs but no chows)</translation>
    </message>
    <message>
        <source>南/西/北三方均为高手AI（牌效多看一步，按番种取舍，读牌防守）</source>
        <translation>South, West and North are Hard AI players (efficiency one draw deeper, aiming at the paying hands, reading danger)</translation>
    </message>
</context>
<context>
    <name>KeyboardPlay</name>
    <message>
        <source>已选中</source>
        <translation>selected</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>下次启动时，窗口将换成中文。</source>
        <translation>The windows will be in English from the next start.</translation>
    </message>
</context>
<context>
    <name>MatchSummary</name>
    <message>
        <source>东</source>
        <translation>East</translation>
    </message>
    <message>
        <source>南</source>
        <translation>South</translation>
    </message>
    <message>
        <source>西</source>
        <translation>West</translation>
    </message>
    <message>
        <source>北</source>
        <translation>North</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 %2分 %3</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>第1名</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>第2名</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>第3名</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>第4名</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>并列第1名</source>
        <translation>joint 1st</translation>
    </message>
    <message>
        <source>并列第2名</source>
        <translation>joint 2nd</translation>
    </message>
    <message>
        <source>并列第3名</source>
        <translation>joint 3rd</translation>
    </message>
    <message>
        <source>并列第4名</source>
        <translation>joint 4th</translation>
    </message>
    <message>
        <source>比赛结束：%1&#x3000;%2
%3&#x3000;%4
您：%5&#x3000;%6</source>
        <translation>Match over: %1   %2
%3   %4
You: %5   %6</translation>
    </message>
    <message>
        <source>胜率 %1&#x3000;平均排名 %2
品级 %3</source>
        <translation>Win rate %1   Average place %2
Rank %3</translation>
    </message>
</context>
<context>
    <name>PositionText</name>
    <message>
        <source>第%1个字符“%2”不是牌（牌写作数字加m、p、s、z，或E S W N C F P）</source>
        <translation>character %1 &quot;%2&quot; is no tile (tiles are digits with m, p, s, z, or E S W N C F P)</translation>
    </message>
    <message>
        <source>第%1个字符“%2”前面缺少数字</source>
        <translation>character %1 &quot;%2&quot; has no digits before it</translation>
    </message>
    <message>
        <source>第%1个字符处没有%2z这张字牌（只有1z到7z）</source>
        <translation>no honour %2z at character %1 (only 1z to 7z)</translation>
    </message>
    <message>
        <source>第%1个字符起的数字后面缺少花色（m、p、s或z）</source>
        <translation>the digits from character %1 lack a suit (m, p, s or z)</translation>
    </message>
    <message>
        <source>无法识别的牌</source>
        <translation>tiles not recognised</translation>
    </message>
    <message>
        <source>死牌：</source>
        <translation>dead tiles: </translation>
    </message>
    <message>
        <source>没有手牌</source>
        <translation>no tiles</translation>
    </message>
    <message>
        <source>手牌要14张，这里是%1张</source>
        <translation>a hand has 14 tiles, not %1</translation>
    </message>
    <message>
        <source>%1超过四张（手牌和死牌合计）</source>
        <translation>more than four %1 (hand and dead tiles together)</translation>
    </message>
</context>
<context>
    <name>QuizPanel</name>
    <message>
        <source>错题回顾</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>再做一遍答错过的题：错得最多的先来，同样多的先来最近的</source>
        <translation>Retry the problems you missed: the most missed first, the latest first among equals</translation>
    </message>
    <message>
        <source>本次 %1/%2 (%3)</source>
        <translation>Session %1/%2 (%3)</translation>
    </message>
    <message>
        <source>&#x3000;累计 %1/%2 (%3)</source>
        <translation>  All time %1/%2 (%3)</translation>
    </message>
    <message>
        <source>&#x3000;累计：记录已关闭</source>
        <translation>  All time: record off</translation>
    </message>
    <message>
        <source>&#x3000;连对 %1</source>
        <translation>  Streak %1</translation>
    </message>
    <message>
        <source>一</source>
        <translation>1</translation>
    </message>
    <message>
        <source>二</source>
        <translation>2</translation>
    </message>
    <message>
        <source>三</source>
        <translation>3</translation>
    </message>
    <message>
        <source>四</source>
        <translation>4</translation>
    </message>
    <message>
        <source>五</source>
        <translation>5</translation>
    </message>
    <message>
        <source>六</source>
        <translation>6</translation>
    </message>
    <message>
        <source>和牌</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>听牌</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>%1向听</source>
        <translation>%1 from ready</translation>
    </message>
    <message>
        <source>%1 ± %2
%3
有效牌 %4张</source>
        <translation>%1 ± %2
%3
Useful: %4</translation>
    </message>
    <message>
        <source>最佳：平均和牌最快</source>
        <translation>Best: wins soonest on average</translation>
    </message>
    <message>
        <source>答题记录已关闭：velmora.db 不是记录文件，未作改动</source>
        <translation>Quiz record off: velmora.db is not a record file; left unchanged</translation>
    </message>
    <message>
        <source>答题记录已关闭：velmora.db 已损坏，未作改动</source>
        <translation>Quiz record off: velmora.db is damaged; left unchanged</translation>
    </message>
    <message>
        <source>答题记录已关闭：velmora.db 来自更新的版本，未作改动</source>
        <translation>Quiz record off: velmora.db is from a newer version; left unchanged</translation>
    </message>
    <message>
        <source>答题记录已关闭：velmora.db 无法打开或写入</source>
        <translation>Quiz record off: velmora.db cannot be opened or written</translation>
    </message>
    <message>
        <source>答题记录暂停：velmora.db 正被其他程序占用，稍后自动重试</source>
        <translation>Quiz record paused: another program is using velmora.db; trying again shortly</translation>
    </message>
</context>
<context>
    <name>RankTitle</name>
    <message>
        <source>正一品</source>
        <translation>Rank 1 Senior</translation>
    </message>
    <message>
        <source>从一品</source>
        <translation>Rank 1 Junior</translation>
    </message>
    <message>
        <source>正二品</source>
        <translation>Rank 2 Senior</translation>
    </message>
    <message>
        <source>从二品</source>
        <translation>Rank 2 Junior</translation>
    </message>
    <message>
        <source>正三品</source>
        <translation>Rank 3 Senior</translation>
    </message>
    <message>
        <source>从三品</source>
        <translation>Rank 3 Junior</translation>
    </message>
    <message>
        <source>正四品</source>
        <translation>Rank 4 Senior</translation>
    </message>
    <message>
        <source>从四品</source>
        <translation>Rank 4 Junior</translation>
    </message>
    <message>
        <source>正五品</source>
        <translation>Rank 5 Senior</translation>
    </message>
    <message>
        <source>从五品</source>
        <translation>Rank 5 Junior</translation>
    </message>
    <message>
        <source>正六品</source>
        <translation>Rank 6 Senior</translation>
    </message>
    <message>
        <source>从六品</source>
        <translation>Rank 6 Junior</translation>
    </message>
    <message>
        <source>正七品</source>
        <translation>Rank 7 Senior</translation>
    </message>
    <message>
        <source>从七品</source>
        <translation>Rank 7 Junior</translation>
    </message>
    <message>
        <source>正八品</source>
        <translation>Rank 8 Senior</translation>
    </message>
    <message>
        <source>从八品</source>
        <translation>Rank 8 Junior</translation>
    </message>
    <message>
        <source>正九品</source>
        <translation>Rank 9 Senior</translation>
    </message>
    <message>
        <source>从九品</source>
        <translation>Rank 9 Junior</translation>
    </message>
    <message>
        <source>超品</source>
        <translation>Beyond Rank</translation>
    </message>
    <message>
        <source>不入流</source>
        <translation>Below Rank</translation>
    </message>
    <message>
        <source>未定品级</source>
        <translation>No rank yet</translation>
    </message>
    <message>
        <source>【暂定】</source>
        <translation> (prov.)</translation>
    </message>
</context>
<context>
    <name>ReplayBoard</name>
    <message>
        <source>东 (你)</source>
        <translation>You</translation>
    </message>
    <message>
        <source>南</source>
        <translation>South</translation>
    </message>
    <message>
        <source>西</source>
        <translation>West</translation>
    </message>
    <message>
        <source>北</source>
        <translation>North</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>东家</source>
        <translation>East</translation>
    </message>
    <message>
        <source>南家</source>
        <translation>South</translation>
    </message>
    <message>
        <source>西家</source>
        <translation>West</translation>
    </message>
    <message>
        <source>北家</source>
        <translation>North</translation>
    </message>
    <message>
        <source>自摸 %1</source>
        <translation>Self-draw %1</translation>
    </message>
    <message>
        <source>%1点炮 %2</source>
        <translation>%1 dealt in %2</translation>
    </message>
    <message>
        <source>清一色 ×8</source>
        <translation>Full flush ×8</translation>
    </message>
    <message>
        <source>混一色 ×4</source>
        <translation>Half flush ×4</translation>
    </message>
    <message>
        <source>碰碰胡 ×2</source>
        <translation>All pungs ×2</translation>
    </message>
    <message>
        <source>平胡</source>
        <translation>Plain win</translation>
    </message>
    <message>
        <source>倍数 ×%1：%2</source>
        <translation>Multiplier ×%1: %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>
庄家自摸，三家各付双倍</source>
        <translation>
Dealer self-draw: all three pay double</translation>
    </message>
    <message>
        <source>
%1（庄家）付双倍</source>
        <translation>
%1 (dealer) pays double</translation>
    </message>
    <message>
        <source>
庄家加倍 ×2</source>
        <translation>
Dealer double ×2</translation>
    </message>
    <message>
        <source>%1的弃牌已满%2张，无人和牌</source>
        <translation>%1&apos;s discards reached %2 tiles; nobody won</translation>
    </message>
    <message>
        <source>牌墙已摸完，无人和牌</source>
        <translation>The wall is empty; nobody won</translation>
    </message>
    <message>
        <source>单击收起，查看牌桌</source>
        <translation>Click to fold away and see the table</translation>
    </message>
    <message>
        <source>流局</source>
        <translation>Drawn hand</translation>
    </message>
</context>
<context>
    <name>ReviewCells</name>
    <message>
        <source>共%1个决定，与AI相同%2个（%3%）</source>
        <translation>%1 decisions, %2 as the AI (%3%)</translation>
    </message>
    <message>
        <source>；赢面平均每个决定%1</source>
        <translation>; prospects %1 a decision on average</translation>
    </message>
    <message>
        <source>，最大的一次%1（第%2巡）</source>
        <translation>, worst %1 (turn %2)</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>赢面：与AI的打法相比，你的打法在同样的模拟牌局中胡牌的机会多或少了多少（胡得越快、番数越大，计得越多）。−25%即只剩AI打法的四分之三；0%一样好。红色的行超出了AI会选的范围。</source>
        <translation>Prospects: how much more or less your move wins than the AI&apos;s on the same simulated deals (a quicker win and a higher multiplier count more). −25% keeps three quarters of the AI&apos;s; 0% is as good. Red rows are outside the AI&apos;s range.</translation>
    </message>
    <message>
        <source>不胡</source>
        <translation>No win</translation>
    </message>
    <message>
        <source>过</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>碰</source>
        <translation>Pung</translation>
    </message>
    <message>
        <source>杠</source>
        <translation>Kong</translation>
    </message>
    <message>
        <source>吃</source>
        <translation>Chow</translation>
    </message>
    <message>
        <source>胡</source>
        <translation>Win</translation>
    </message>
    <message>
        <source>放铳%1次，其中%2次打出时危险度已达%3%，算作失误。</source>
        <translation> Dealt in %1 time(s); %2 of them on a tile already at %3% risk or more, counted as mistakes.</translation>
    </message>
    <message>
        <source>危险度：打出时别家胡这张牌的可能，只按你当时能看到的牌估计；危险度达到%1%仍放铳的一行也标红。</source>
        <translation> Risk: the chance that another player wins on the tile when it is thrown, estimated only from the tiles you could see then; a deal-in on a tile at %1% risk or more is red too.</translation>
    </message>
    <message>
        <source>放铳（失误）</source>
        <translation>Dealt in (mistake)</translation>
    </message>
    <message>
        <source>放铳</source>
        <translation>Dealt in</translation>
    </message>
</context>
<context>
    <name>Scoreboard</name>
    <message>
        <source>东</source>
        <translation>East</translation>
    </message>
    <message>
        <source>南</source>
        <translation>South</translation>
    </message>
    <message>
        <source>西</source>
        <translation>West</translation>
    </message>
    <message>
        <source>北</source>
        <translation>North</translation>
    </message>
    <message>
        <source>东方胜利</source>
        <translation>East wins</translation>
    </message>
    <message>
        <source>南方胜利</source>
        <translation>South wins</translation>
    </message>
    <message>
        <source>西方胜利</source>
        <translation>West wins</translation>
    </message>
    <message>
        <source>北方胜利</source>
        <translation>North wins</translation>
    </message>
    <message>
        <source>%1：%2分</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>________本局(%1/8)________</source>
        <translation>______This match (%1/8)______</translation>
    </message>
    <message>
        <source>庄家：%1</source>
        <translation>Dealer: %1</translation>
    </message>
    <message>
        <source>难度：%1</source>
        <translation>AI: %1</translation>
    </message>
    <message>
        <source> 总对战：%1盘<byte value="xd"/>
<byte value="xd"/>
 胜率：%2%<byte value="xd"/>
<byte value="xd"/>
 平均排名：%3</source>
        <translation> Hands played: %1<byte value="xd"/>
<byte value="xd"/>
 Win rate: %2%<byte value="xd"/>
<byte value="xd"/>
 Average place: %3</translation>
    </message>
    <message>
        <source>流局</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>东：%1分     南：%2分<byte value="xd"/>
<byte value="xd"/>
西：%3分     北：%4分</source>
        <translation>East: %1     South: %2<byte value="xd"/>
<byte value="xd"/>
West: %3     North: %4</translation>
    </message>
    <message>
        <source>定级中 %1/%2</source>
        <translation>Qualifying %1/%2</translation>
    </message>
    <message>
        <source>品级由平均排名评定，胜率修正；完成%1局（每局8盘）后显示</source>
        <translation>The rank comes from your average place, adjusted by your win rate; it shows once %1 matches (8 hands each) are finished</translation>
    </message>
    <message>
        <source>
按目前成绩计算：%1</source>
        <translation>
From your results so far: %1</translation>
    </message>
</context>
<context>
    <name>StatisticsMessage</name>
    <message>
        <source>统计文件train.ini（文件夹：%1）</source>
        <translation>The statistics file train.ini (folder: %1) </translation>
    </message>
    <message>
        <source>不是普通文件，没有读取，成绩不会写入。</source>
        <translation>is not a regular file: it was not read, and no results will be written.</translation>
    </message>
    <message>
        <source>过大，不像是成绩记录，没有读取，文件保持原样，成绩不会写入。</source>
        <translation>is too large to be a record of results: it was not read and is left as it is; no results will be written.</translation>
    </message>
    <message>
        <source>无法读取，本次不显示以往成绩。</source>
        <translation>cannot be read: earlier results are not shown this time.</translation>
    </message>
    <message>
        <source>末尾有一条不完整的记录</source>
        <translation>ends in an incomplete record</translation>
    </message>
    <message>
        <source>含有不可能的记录</source>
        <translation>holds an impossible record</translation>
    </message>
    <message>
        <source>，无法修复，修复之前成绩不会写入。</source>
        <translation> that cannot be repaired: no results will be written until it is.</translation>
    </message>
    <message>
        <source>，已截去该记录及其后的内容，之前的%1盘成绩已保留；原文件另存为%2。</source>
        <translation>; that record and all after it were cut off and the %1 hands before it kept; the original file was saved as %2.</translation>
    </message>
    <message>
        <source>读取有误。</source>
        <translation>could not be read correctly.</translation>
    </message>
</context>
<context>
    <name>StoredHandsDialog</name>
    <message>
        <source>你</source>
        <translation>You</translation>
    </message>
    <message>
        <source>南家</source>
        <translation>South</translation>
    </message>
    <message>
        <source>西家</source>
        <translation>West</translation>
    </message>
    <message>
        <source>北家</source>
        <translation>North</translation>
    </message>
</context>
<context>
    <name>Suggestion</name>
    <message>
        <source>推荐打出%1</source>
        <translation>Suggested discard: %1</translation>
    </message>
</context>
<context>
    <name>TableControls</name>
    <message>
        <source>吃</source>
        <translation>Chow</translation>
    </message>
    <message>
        <source>碰</source>
        <translation>Pung</translation>
    </message>
    <message>
        <source>杠</source>
        <translation>Kong</translation>
    </message>
    <message>
        <source>胡</source>
        <translation>Win</translation>
    </message>
    <message>
        <source>过</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>东家（您）</source>
        <translation>East (you)</translation>
    </message>
    <message>
        <source>南家：明牌/暗牌</source>
        <translation>South: show or hide the hand</translation>
    </message>
    <message>
        <source>西家：明牌/暗牌</source>
        <translation>West: show or hide the hand</translation>
    </message>
    <message>
        <source>北家：明牌/暗牌</source>
        <translation>North: show or hide the hand</translation>
    </message>
    <message>
        <source>牌桌</source>
        <translation>Table</translation>
    </message>
</context>
<context>
    <name>TableFileMessage</name>
    <message>
        <source>找不到或无法打开牌型表文件%1（文件夹：%2）。</source>
        <translation>The hand-shape table file %1 is missing or cannot be opened (folder: %2). </translation>
    </message>
    <message>
        <source>无法读取牌型表文件%1（文件夹：%2）。</source>
        <translation>The hand-shape table file %1 cannot be read (folder: %2). </translation>
    </message>
    <message>
        <source>牌型表文件%1不完整，长度不足（文件夹：%2）。</source>
        <translation>The hand-shape table file %1 is incomplete: it is too short (folder: %2). </translation>
    </message>
    <message>
        <source>牌型表文件%1已损坏，校验和不符（文件夹：%2）。</source>
        <translation>The hand-shape table file %1 is damaged: its checksum does not match (folder: %2). </translation>
    </message>
    <message>
        <source>牌型表文件%1无法使用（文件夹：%2）。</source>
        <translation>The hand-shape table file %1 cannot be used (folder: %2). </translation>
    </message>
    <message>
        <source>没有它程序无法判断和牌，请用“velmora tables”重新生成该文件。</source>
        <translation>Without it the program cannot tell a winning hand: make the file again with &quot;velmora tables&quot;.</translation>
    </message>
</context>
<context>
    <name>TableLayout</name>
    <message>
        <source>东方胜</source>
        <translation>East wins</translation>
    </message>
    <message>
        <source>东：0分</source>
        <translation>East: 0</translation>
    </message>
    <message>
        <source>未定品级</source>
        <translation>No rank yet</translation>
    </message>
    <message>
        <source>________本局(0/8)________</source>
        <translation>______This match (0/8)______</translation>
    </message>
    <message>
        <source>庄家：东</source>
        <translation>Dealer: East</translation>
    </message>
    <message>
        <source>难度：标准</source>
        <translation>AI: Normal</translation>
    </message>
    <message>
        <source>南：0分</source>
        <translation>South: 0</translation>
    </message>
    <message>
        <source>西：0分</source>
        <translation>West: 0</translation>
    </message>
    <message>
        <source>北：0分</source>
        <translation>North: 0</translation>
    </message>
    <message>
        <source>________历史记录________</source>
        <translation>______History______</translation>
    </message>
    <message>
        <source>总对战：0盘</source>
        <translation>Hands played: 0</translation>
    </message>
    <message>
        <source>________规则设置________</source>
        <translation>______Rules______</translation>
    </message>
    <message>
        <source>可以吃牌</source>
        <translation>Chow allowed</translation>
    </message>
    <message>
        <source>点炮可以胡</source>
        <translation>Win when dealt in</translation>
    </message>
    <message>
        <source>庄家输赢加倍</source>
        <translation>Dealer scores double</translation>
    </message>
    <message>
        <source>清一色(x8)/混一色(x4)</source>
        <translation>Full flush x8/Half x4</translation>
    </message>
    <message>
        <source>碰碰胡(x2)</source>
        <translation>All Pungs (x2)</translation>
    </message>
    <message>
        <source>万能牌</source>
        <translation>Wild</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>少一门</source>
        <translation>Omit</translation>
    </message>
    <message>
        <source>风</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>饼</source>
        <translation>Dots</translation>
    </message>
    <message>
        <source>难度</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>入门</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>高手</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>AI建议</source>
        <translation>Suggest</translation>
    </message>
    <message>
        <source>推荐打红中</source>
        <translation>Suggested discard: Red Dragon</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>Tile</name>
    <message>
        <source>一饼</source>
        <translation>1 Dots</translation>
    </message>
    <message>
        <source>二饼</source>
        <translation>2 Dots</translation>
    </message>
    <message>
        <source>三饼</source>
        <translation>3 Dots</translation>
    </message>
    <message>
        <source>四饼</source>
        <translation>4 Dots</translation>
    </message>
    <message>
        <source>五饼</source>
        <translation>5 Dots</translation>
    </message>
    <message>
        <source>六饼</source>
        <translation>6 Dots</translation>
    </message>
    <message>
        <source>七饼</source>
        <translation>7 Dots</translation>
    </message>
    <message>
        <source>八饼</source>
        <translation>8 Dots</translation>
    </message>
    <message>
        <source>九饼</source>
        <translation>9 Dots</translation>
    </message>
    <message>
        <source>红中</source>
        <translation>Red Dragon</translation>
    </message>
    <message>
        <source>一条</source>
        <translation>1 Bamboo</translation>
    </message>
    <message>
        <source>二条</source>
        <translation>2 Bamboo</translation>
    </message>
    <message>
        <source>三条</source>
        <translation>3 Bamboo</translation>
    </message>
    <message>
        <source>四条</source>
        <translation>4 Bamboo</translation>
    </message>
    <message>
        <source>五条</source>
        <translation>5 Bamboo</translation>
    </message>
    <message>
        <source>六条</source>
        <translation>6 Bamboo</translation>
    </message>
    <message>
        <source>七条</source>
        <translation>7 Bamboo</translation>
    </message>
    <message>
        <source>八条</source>
        <translation>8 Bamboo</translation>
    </message>
    <message>
        <source>九条</source>
        <translation>9 Bamboo</translation>
    </message>
    <message>
        <source>发财</source>
        <translation>Green Dragon</translation>
    </message>
    <message>
        <source>一万</source>
        <translation>1 Characters</translation>
    </message>
    <message>
        <source>二万</source>
        <translation>2 Characters</translation>
    </message>
    <message>
        <source>三万</source>
        <translation>3 Characters</translation>
    </message>
    <message>
        <source>四万</source>
        <translation>4 Characters</translation>
    </message>
    <message>
        <source>五万</source>
        <translation>5 Characters</translation>
    </message>
    <message>
        <source>六万</source>
        <translation>6 Characters</translation>
    </message>
    <message>
        <source>七万</source>
        <translation>7 Characters</translation>
    </message>
    <message>
        <source>八万</source>
        <translation>8 Characters</translation>
    </message>
    <message>
        <source>九万</source>
        <translation>9 Characters</translation>
    </message>
    <message>
        <source>白板</source>
        <translation>White Dragon</translation>
    </message>
    <message>
        <source>东风</source>
        <translation>East Wind</translation>
    </message>
    <message>
        <source>南风</source>
        <translation>South Wind</translation>
    </message>
    <message>
        <source>西风</source>
        <translation>West Wind</translation>
    </message>
    <message>
        <source>北风</source>
        <translation>North Wind</translation>
    </message>
</context>
<context>
    <name>TrainApp</name>
    <message>
        <source>命令行</source>
        <translation>the command line</translation>
    </message>
</context>
<context>
    <name>TrainDialog</name>
    <message>
        <source>出题中：第%1批，已评%2题</source>
        <translation>Batch %1, %2 judged</translation>
    </message>
</context>
<context>
    <name>TrainPictures</name>
    <message>
        <source>禁止吃牌</source>
        <translation>No Chow</translation>
    </message>
    <message>
        <source>点炮禁胡</source>
        <translation>Self-draw
only</translation>
    </message>
    <message>
        <source>可以吃牌</source>
        <translation>Chow
allowed</translation>
    </message>
    <message>
        <source>点炮可胡</source>
        <translation>Win when
dealt in</translation>
    </message>
</context>
<context>
    <name>TrainWindowControls</name>
    <message>
        <source>牌库</source>
        <translation>Tile palette</translation>
    </message>
    <message>
        <source>打法一</source>
        <translation>First discard</translation>
    </message>
    <message>
        <source>打法二</source>
        <translation>Second discard</translation>
    </message>
    <message>
        <source>吃牌规则</source>
        <translation>Chow rule</translation>
    </message>
    <message>
        <source>点炮胡规则</source>
        <translation>Dealt-in win rule</translation>
    </message>
    <message>
        <source>百万题库</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>清空牌局</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>AI计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>全部分析</source>
        <translation>Analyse all</translation>
    </message>
</context>
<context>
    <name>WindMarkers</name>
    <message>
        <source>北</source>
        <translation>N</translation>
    </message>
    <message>
        <source>东</source>
        <translation>E</translation>
    </message>
    <message>
        <source>南</source>
        <translation>S</translation>
    </message>
    <message>
        <source>西</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>velmora::train::AnalysisPanel</name>
    <message>
        <source>全部分析</source>
        <translation>Analyse all</translation>
    </message>
    <message>
        <source>打</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>向听</source>
        <translation>To ready</translation>
    </message>
    <message>
        <source>价值 ± 95%区间</source>
        <translation>Value ± 95% interval</translation>
    </message>
    <message>
        <source>有效牌（剩余枚数）</source>
        <translation>Useful tiles (live copies)</translation>
    </message>
    <message>
        <source>点一行：在牌桌上选这张作第一种打法</source>
        <translation>Click a row to pick that tile as the first discard on the table</translation>
    </message>
    <message>
        <source>最好几种打法：到第几张牌时已和牌的比例</source>
        <translation>The best discards: share of wins by the number of tiles seen</translation>
    </message>
    <message>
        <source>%1：剩%2枚</source>
        <translation>%1: %2 left</translation>
    </message>
    <message>
        <source>牌面或规则已改动，原来的分析已清除：按“全部分析”为现在的牌重新计算</source>
        <translation>The tiles or rules changed, so the analysis was cleared: press &quot;Analyse all&quot; to compute it for these tiles</translation>
    </message>
    <message>
        <source>每种打法在同一组 %1 个牌序上模拟 · 用时 %2 秒 · 点一行即选作第一种打法</source>
        <translation>Every discard played on the same %1 tile orders · %2 s · click a row to pick it as the first discard</translation>
    </message>
    <message>
        <source>最佳</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>≈ 与最佳持平</source>
        <translation>≈ as good as the best</translation>
    </message>
    <message>
        <source>与最佳的差别在同一组牌序上不显著（配对检验，95%）</source>
        <translation>Not significantly different from the best on the same tile orders (paired test, 95%)</translation>
    </message>
    <message>
        <source>打%1  %2</source>
        <translation>Discard %1  %2</translation>
    </message>
    <message>
        <source>打出后都听牌：价值是和牌张数，无需模拟</source>
        <translation>Every discard leaves the hand ready: the value is the number of winning tiles, no playouts needed</translation>
    </message>
    <message>
        <source>打%1（和牌%2张）</source>
        <translation>discard %1 (%2 winning tiles)</translation>
    </message>
    <message>
        <source>图中没有%1：打出后已听牌，价值就是和牌张数，排在所有未听牌的打法前面，不用模拟，所以没有曲线；曲线是未听牌的打法中最好的几种。</source>
        <translation>Not in the chart: %1. These leave the hand ready: valued by their winning tiles and ranked above the rest without playouts, they have no curve; the curves are the best of the discards that are not ready.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>危险度</source>
        <translation>Risk</translation>
    </message>
    <message>
        <source>打出后别家胡这张牌的可能（危险度模型）</source>
        <translation>The chance that another player wins on this tile if it is thrown (the danger model)</translation>
    </message>
    <message>
        <source>危险度：打出后别家胡这张牌的可能，按牌局中你当时能看到的牌估计（达到%1%为危险）</source>
        <translation>Risk: the chance that another player wins on the tile if it is thrown, estimated from the tiles you could see in the game at that moment (%1% or more is dangerous)</translation>
    </message>
    <message>
        <source>牌局中这张在副露里，不能打出</source>
        <translation>In the game this tile lies in a meld and cannot be thrown</translation>
    </message>
</context>
<context>
    <name>velmora::train::CAboutDlg</name>
    <message>
        <source>关于 train</source>
        <translation>About train</translation>
    </message>
    <message>
        <source>train，版本 1.0</source>
        <translation>train, version 1.0</translation>
    </message>
    <message>
        <source>Velmora 麻将牌效训练工具</source>
        <translation>Velmora tile-efficiency trainer</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velmora::train::CtrainDlg</name>
    <message>
        <source>Velmora研究版3.21</source>
        <translation>Velmora Research 3.21</translation>
    </message>
    <message>
        <source>Velmora train · 麻将牌效训练：摆牌选打，AI计算两种打法的价值</source>
        <translation>Velmora train · tile efficiency: build a hand and let the AI value two discards</translation>
    </message>
    <message>
        <source>计算中，%1的牌等算完再放</source>
        <translation>Computing: the tiles from %1 wait until it is done</translation>
    </message>
    <message>
        <source>%1不是一手牌：%2</source>
        <translation>No hand in %1: %2</translation>
    </message>
    <message>
        <source>已放入%1的牌：%2</source>
        <translation>Placed the tiles from %1: %2</translation>
    </message>
    <message>
        <source>剪贴板</source>
        <translation>the clipboard</translation>
    </message>
    <message>
        <source>没有牌可复制</source>
        <translation>No tiles to copy</translation>
    </message>
    <message>
        <source>已复制：%1</source>
        <translation>Copied: %1</translation>
    </message>
    <message>
        <source>最小化(&amp;N)</source>
        <translation>Mi&amp;nimise</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>关于 train(&amp;A)...</source>
        <translation>&amp;About train...</translation>
    </message>
    <message>
        <source>AI计算中…</source>
        <translation>AI computing…</translation>
    </message>
    <message>
        <source>全部分析中…</source>
        <translation>Analysing all…</translation>
    </message>
    <message>
        <source>出题中：正在发牌…</source>
        <translation>Dealing a problem…</translation>
    </message>
    <message>
        <source>没有找到合适的题目，出题已停止</source>
        <translation>No suitable problem found; the quiz stopped</translation>
    </message>
    <message>
        <source>没有待回顾的错题</source>
        <translation>No missed problems to retry</translation>
    </message>
    <message>
        <source>错题回顾：这题答错过 %1 次</source>
        <translation>Mistakes: missed %1× before</translation>
    </message>
    <message>
        <source>对</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>错</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>死牌共%1张</source>
        <translation>Dead tiles: %1</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>万能牌：%1</source>
        <translation>Wild: %1</translation>
    </message>
    <message>
        <source>万能牌规则：%1</source>
        <translation>Wild tile rule: %1</translation>
    </message>
    <message>
        <source>手工输入的局面没有牌局中的视角，不显示危险度</source>
        <translation>A position typed by hand has no view of a game: no risk is shown</translation>
    </message>
    <message>
        <source>局面已改动，不再是牌局中的那一刻，不显示危险度</source>
        <translation>The position has changed and is no longer the moment in the game: no risk is shown</translation>
    </message>
</context>
<context>
    <name>velmora::train::WinCurveView</name>
    <message>
        <source>和牌时已出现的牌数（每巡4张：自摸1张，他家打出3张）</source>
        <translation>Tiles seen at the win (4 a turn: 1 self-drawn, 3 discarded)</translation>
    </message>
</context>
<context>
    <name>velmora::zandor::CAboutDlg</name>
    <message>
        <source>关于 Zandor</source>
        <translation>About Zandor</translation>
    </message>
    <message>
        <source>Zandor，版本 1.0</source>
        <translation>Zandor, version 1.0</translation>
    </message>
    <message>
        <source>四人麻将对战，AI 陪练</source>
        <translation>Four-player mahjong against AI players</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velmora::zandor::CZandorDlg</name>
    <message>
        <source>暗牌</source>
        <translation>Hidden tile</translation>
    </message>
    <message>
        <source>Velmora学习版1.0</source>
        <translation>Velmora Learning 1.0</translation>
    </message>
    <message>
        <source>复盘</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>每盘结束后，AI在后台复盘你的每一个决定</source>
        <translation>After each hand the AI reviews every decision you made, in the background</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>声音(&amp;S)</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>关于 Zandor(&amp;A)...</source>
        <translation>&amp;About Zandor...</translation>
    </message>
    <message>
        <source>统计文件train.ini读取有误，详见提示</source>
        <translation>train.ini could not be read correctly; see the tooltip</translation>
    </message>
    <message>
        <source>本盘成绩未能写入train.ini</source>
        <translation>This hand could not be written to train.ini</translation>
    </message>
    <message>
        <source>，%1盘成绩等待写入</source>
        <translation>; %1 hands wait to be written</translation>
    </message>
    <message>
        <source>出牌前可点击“AI建议”参考AI的打法</source>
        <translation>Click &quot;Suggest&quot; to see the AI&apos;s discard</translation>
    </message>
    <message>
        <source>以前的对局</source>
        <translation>Earlier matches</translation>
    </message>
    <message>
        <source>余牌
%1</source>
        <translation>Tiles left
%1</translation>
    </message>
    <message>
        <source>牌墙余牌%1张</source>
        <translation>%1 tiles left in the wall</translation>
    </message>
    <message>
        <source>声音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>出牌确认</source>
        <translation>Confirm discards</translation>
    </message>
    <message>
        <source>打开后：单击手牌选中，再次单击或按Enter打出</source>
        <translation>When on: a click selects a hand tile, a second click or Enter discards it</translation>
    </message>
    <message>
        <source>危险度</source>
        <translation>Danger</translation>
    </message>
    <message>
        <source>打开后：每张手牌下方显示打出后别家胡这张牌的可能（只看你能看到的牌）</source>
        <translation>When on: each hand tile shows the chance that another player wins on it if you throw it (from the tiles you can see only)</translation>
    </message>
</context>
<context>
    <name>velmora::zandor::HandReviewDialog</name>
    <message>
        <source>复盘</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>巡</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>打法</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>范围内</source>
        <translation>In range</translation>
    </message>
    <message>
        <source>AI复盘中 %v/%m</source>
        <translation>AI reviewing %v/%m</translation>
    </message>
    <message>
        <source>AI正在后台复盘本盘的每一个决定……</source>
        <translation>The AI is reviewing every decision of this hand in the background…</translation>
    </message>
    <message>
        <source>◀ 上一步</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>下一步 ▶</source>
        <translation>Next ▶</translation>
    </message>
    <message>
        <source>在train中打开</source>
        <translation>Open in train</translation>
    </message>
    <message>
        <source>本盘无法复盘：</source>
        <translation>This hand cannot be reviewed: </translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>第%1/%2步</source>
        <translation>Step %1/%2</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>&#x3000;接下来：</source>
        <translation>  Next: </translation>
    </message>
    <message>
        <source>赢面</source>
        <translation>Prospects</translation>
    </message>
    <message>
        <source>手牌 副露</source>
        <translation>Hand  Melds</translation>
    </message>
    <message>
        <source>你的打法是否在AI会选的范围内（与AI的打法相差在容差以内）</source>
        <translation>Whether your move is one the AI could choose (within the tolerance of the AI&apos;s move)</translation>
    </message>
    <message>
        <source>以前的对局…</source>
        <translation>Earlier matches…</translation>
    </message>
    <message>
        <source>从记录中最近的对局里选一盘复盘</source>
        <translation>Pick a hand of the latest matches in the record to review</translation>
    </message>
    <message>
        <source>你的打法：代价%1；AI的打法：代价%2（代价越低越好）</source>
        <translation>Your move: cost %1; the AI&apos;s: cost %2 (lower is better)</translation>
    </message>
    <message>
        <source>危险度</source>
        <translation>Risk</translation>
    </message>
    <message>
        <source>放铳</source>
        <translation>Dealt in</translation>
    </message>
    <message>
        <source>打出时别家胡这张牌的可能（危险度模型，只看你当时能看到的牌）</source>
        <translation>The chance that another player won on the tile when it was thrown (the danger model, from the tiles you could see then)</translation>
    </message>
    <message>
        <source>这张牌放铳；危险度达到%1%仍然打出而放铳，算作失误</source>
        <translation>This tile dealt in; a deal-in on a tile at %1% risk or more counts as a mistake</translation>
    </message>
</context>
<context>
    <name>velmora::zandor::StoredHandsDialog</name>
    <message>
        <source>流局</source>
        <translation>Drawn hand</translation>
    </message>
    <message>
        <source>%1自摸</source>
        <translation>Self-draw: %1</translation>
    </message>
    <message>
        <source>%1胡，%2点炮</source>
        <translation>Win: %1, dealt in: %2</translation>
    </message>
    <message>
        <source>以前的对局</source>
        <translation>Earlier matches</translation>
    </message>
    <message>
        <source>记录中还没有对局：打完一盘后，它就在这里。</source>
        <translation>No matches in the record yet: once you have played a hand, it is here.</translation>
    </message>
    <message>
        <source>最近%1场对局（最新的在上）。双击一盘，或选中后点“复盘这一盘”。</source>
        <translation>The last %1 matches (the newest on top). Double-click a hand, or select it and click &quot;Review this hand&quot;.</translation>
    </message>
    <message>
        <source>对局 / 盘</source>
        <translation>Match / hand</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>你的得失</source>
        <translation>Your points</translation>
    </message>
    <message numerus="yes">
        <source>%n盘</source>
        <translation>
            <numerusform>%n hand</numerusform>
            <numerusform>%n hands</numerusform>
        </translation>
    </message>
    <message>
        <source>已结束</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>未打完</source>
        <translation>Unfinished</translation>
    </message>
    <message>
        <source>合计%1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>第%1盘</source>
        <translation>Hand %1</translation>
    </message>
    <message>
        <source>复盘这一盘</source>
        <translation>Review this hand</translation>
    </message>
    <message>
        <source>这一盘不在记录中</source>
        <translation>This hand is not in the record</translation>
    </message>
    <message>
        <source>记录中的这一盘读不出来（第%1行：%2）</source>
        <translation>This hand in the record cannot be read (line %1: %2)</translation>
    </message>
    <message>
        <source>记录中的这一盘没有发牌</source>
        <translation>This hand in the record has no deal</translation>
    </message>
    <message>
        <source>复盘：第%1盘</source>
        <translation>Review: hand %1</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1  %2</translation>
    </message>
</context>
<context>
    <name>velmora::zandor::help</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关于(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
</context>
</TS>
