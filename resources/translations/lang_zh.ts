<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message>
        <source>Hand Raise</source>
        <translation>舉手</translation>
    </message>
    <message>
        <source>Choose a Room</source>
        <translation>選擇會議室</translation>
    </message>
    <message>
        <source>Add a Room</source>
        <translation>新增會議室</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;名稱：&lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Access Code:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;存取碼：&lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Click here to enable or disable scaling of the shared screen</source>
        <translation>按一下此處啟用或停用分享螢幕的縮放</translation>
    </message>
    <message>
        <source>Show Board Only</source>
        <translation>僅顯示白板</translation>
    </message>
    <message>
        <source>Show Screen and Board</source>
        <translation>顯示螢幕和白板</translation>
    </message>
    <message>
        <source>Show Screen Only</source>
        <translation>僅顯示螢幕</translation>
    </message>
    <message>
        <source>Toggle Scaling for Shared Screen Viewer</source>
        <translation>切換分享螢幕檢視器的縮放</translation>
    </message>
    <message>
        <source>Zoom Out Shared Screen Viewer</source>
        <translation>縮小分享螢幕檢視器</translation>
    </message>
    <message>
        <source>Zoom In Shared Screen Viewer</source>
        <translation>放大分享螢幕檢視器</translation>
    </message>
    <message>
        <source>Save Screen Capture of Presentation Area</source>
        <translation>儲存簡報區域的螢幕截圖</translation>
    </message>
    <message>
        <source>Change Grading Directory</source>
        <translation>變更評分資料夾</translation>
    </message>
    <message>
        <source>Reload Tabs</source>
        <translation>重新載入標籤頁</translation>
    </message>
    <message>
        <source>Show or Hide Toolbars</source>
        <translation>顯示或隱藏工具列</translation>
    </message>
    <message>
        <source>Whiteboard History</source>
        <translation>白板歷史記錄</translation>
    </message>
    <message>
        <source>&lt;b&gt;Room:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;會議室：&lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>You are currently in this Meeting</source>
        <translation>您目前正在此會議中</translation>
    </message>
    <message>
        <source>You are currently watching this recording</source>
        <translation>您目前正在觀看此錄製</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Undock Panel</source>
        <translation>取消停靠面板</translation>
    </message>
    <message>
        <source>Hide Panel</source>
        <translation>隱藏面板</translation>
    </message>
    <message>
        <source>Participant List (%1)</source>
        <translation>與會者清單 (%1)</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>文字聊天</translation>
    </message>
    <message>
        <source>Make Text Smaller</source>
        <translation>縮小文字</translation>
    </message>
    <message>
        <source>Reset Text Size</source>
        <translation>重置文字大小</translation>
    </message>
    <message>
        <source>Make Text Bigger</source>
        <translation>放大文字</translation>
    </message>
    <message>
        <source>Switch to Audio Tuning Wizard</source>
        <translation>切換到音訊調節精靈</translation>
    </message>
    <message>
        <source>Start or Stop Recording the Meeting</source>
        <translation>開始或停止錄製會議</translation>
    </message>
    <message>
        <source>Show Participant List, Hand Raise List and Text Chat</source>
        <translation>顯示與會者清單、舉手清單和文字聊天</translation>
    </message>
    <message>
        <source>Raise or Lower Your Hand</source>
        <translation>舉手或放下手</translation>
    </message>
    <message>
        <source>Annotate Your Screen</source>
        <translation>在螢幕上註解</translation>
    </message>
    <message>
        <source>Show the Support Dialog</source>
        <translation>顯示支援對話方塊</translation>
    </message>
    <message>
        <source>Show the Call Information Dialog</source>
        <translation>顯示通話資訊對話方塊</translation>
    </message>
    <message>
        <source> Share
Screen</source>
        <translation> 分享
螢幕</translation>
    </message>
    <message>
        <source>Share
Board</source>
        <translation>分享
白板</translation>
    </message>
    <message>
        <source>Show Floating Windows</source>
        <translation>顯示浮動視窗</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>與會者清單</translation>
    </message>
    <message>
        <source>None Selected</source>
        <translation>未選擇</translation>
    </message>
    <message>
        <source>Please Add a Room</source>
        <translation>請新增會議室</translation>
    </message>
    <message>
        <source>Please Select a Room</source>
        <translation>請選擇會議室</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>迷你</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>會議室</translation>
    </message>
    <message>
        <source>Show or Hide Your Room List</source>
        <translation>顯示或隱藏您的會議室清單</translation>
    </message>
    <message>
        <source>Click here to maximize
the presentation area.</source>
        <translation>按一下此處最大化
簡報區域。</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>我的會議</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>我的錄製</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>操作影片</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Room Actions</source>
        <translation>會議室操作</translation>
    </message>
    <message>
        <source>Recent Playback</source>
        <translation>最近的播放</translation>
    </message>
    <message>
        <source>Recent Room</source>
        <translation>最近的會議室</translation>
    </message>
    <message>
        <source>&lt;b&gt;Presenter:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;簡報者：&lt;/b&gt;%1</translation>
    </message>
    <message>
        <source>Choose a room in the room list, or join a meeting by its access code.</source>
        <translation>請在會議室清單中選擇一個會議室，或以存取碼加入會議。</translation>
    </message>
</context>
<context>
    <name>Annotation::AnnotationToolbar</name>
    <message>
        <source>Annotation</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Draw On Screen</source>
        <translation>在螢幕上繪製</translation>
    </message>
    <message>
        <source>Draw On White Board</source>
        <translation>在白板上繪製</translation>
    </message>
    <message>
        <source>Save Annotation</source>
        <translation>儲存註解</translation>
    </message>
    <message>
        <source>Load Annotation</source>
        <translation>載入註解</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Set Pen Color</source>
        <translation>設定筆顏色</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>新增文字</translation>
    </message>
    <message>
        <source>Draw Freehand</source>
        <translation>手繪</translation>
    </message>
    <message>
        <source>Draw Straight Lines</source>
        <translation>繪製直線</translation>
    </message>
    <message>
        <source>Draw Pointing Arrow</source>
        <translation>繪製箭頭</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>突出顯示</translation>
    </message>
    <message>
        <source>Draw Ellipse/Circle</source>
        <translation>繪製橢圓/圓</translation>
    </message>
    <message>
        <source>Draw Rectangle/Square</source>
        <translation>繪製矩形/正方形</translation>
    </message>
    <message>
        <source>Save Annotation To File</source>
        <translation>將註解儲存到檔案</translation>
    </message>
    <message>
        <source>No screen image was captured.</source>
        <translation>未擷取任何螢幕影像。</translation>
    </message>
    <message>
        <source>The annotation could not be saved to %1: %2</source>
        <translation>無法將註解儲存到 %1：%2</translation>
    </message>
    <message>
        <source>saveBgButtonMenu</source>
        <translation>saveBgButtonMenu</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Set Working Directory</source>
        <translation>設定工作資料夾</translation>
    </message>
    <message>
        <source>Set Filename Prefix</source>
        <translation>設定檔案名稱字首</translation>
    </message>
    <message>
        <source>Choose Working Directory</source>
        <translation>選擇工作資料夾</translation>
    </message>
    <message>
        <source>Enter File Prefix</source>
        <translation>輸入檔案字首</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <source>Load Annotation From File</source>
        <translation>從檔案載入註解</translation>
    </message>
    <message>
        <source>Working Directory</source>
        <translation>工作資料夾</translation>
    </message>
</context>
<context>
    <name>Annotation::TextDisplayFrame</name>
    <message>
        <source>Text Edit</source>
        <translation>文字編輯</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>Annotation::TextEditTool</name>
    <message>
        <source>Bold Text</source>
        <translation>粗體文字</translation>
    </message>
    <message>
        <source>Italic Text</source>
        <translation>斜體文字</translation>
    </message>
    <message>
        <source>Underline Text</source>
        <translation>底線文字</translation>
    </message>
    <message>
        <source>Justify Text</source>
        <translation>兩端對齊文字</translation>
    </message>
    <message>
        <source>Left Justify Text</source>
        <translation>文字左對齊</translation>
    </message>
    <message>
        <source>Center Text</source>
        <translation>文字置中</translation>
    </message>
    <message>
        <source>Right Justify Text</source>
        <translation>文字右對齊</translation>
    </message>
</context>
<context>
    <name>Annotation::TextInput</name>
    <message>
        <source>Cancel Edit</source>
        <translation>取消編輯</translation>
    </message>
    <message>
        <source>Edit Done</source>
        <translation>編輯完成</translation>
    </message>
</context>
<context>
    <name>Annotation::WhiteBoard</name>
    <message>
        <source>Set Pen Size</source>
        <translation>設定筆的粗細</translation>
    </message>
    <message>
        <source>Select pen size between 1 and 50:</source>
        <translation>選擇筆的粗細（1 到 50）：</translation>
    </message>
</context>
<context>
    <name>ChatDockWidget</name>
    <message>
        <source>Public Chat</source>
        <translation>公開聊天</translation>
    </message>
    <message>
        <source>All Moderators</source>
        <translation>所有主持人</translation>
    </message>
    <message>
        <source>Text Chat</source>
        <translation>文字聊天</translation>
    </message>
    <message>
        <source>Chat Not Allowed</source>
        <translation>不允許聊天</translation>
    </message>
    <message>
        <source>Private Chat to &apos;%1&apos;</source>
        <translation>與“%1”私聊</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>在此輸入聊天內容：</translation>
    </message>
    <message>
        <source>Public Chat Not Allowed</source>
        <translation>不允許公開聊天</translation>
    </message>
    <message>
        <source>Chat from unknown removed</source>
        <translation>已刪除來自未知傳送者的聊天</translation>
    </message>
    <message>
        <source>Privately to %1</source>
        <translation>私聊給 %1</translation>
    </message>
    <message>
        <source>%1 (publicly)</source>
        <translation>%1（公開）</translation>
    </message>
    <message>
        <source>This meeting does not allow public chat</source>
        <translation>本會議不允許公開聊天</translation>
    </message>
    <message>
        <source>This meeting does not allow private chat with %1</source>
        <translation>本會議不允許與 %1 私人聊天</translation>
    </message>
</context>
<context>
    <name>ColorPickerDropdown</name>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>青綠色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉紅色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>深藍色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>藍綠色</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>深綠色</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>紫羅蘭色</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>深紅色</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>深黃色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>淺灰色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>CorvaPresenter</name>
    <message>
        <source>Installing Presenter Module...</source>
        <translation>正在安裝簡報者模組...</translation>
    </message>
</context>
<context>
    <name>CorvaViewCall</name>
    <message>
        <source>Voice Call</source>
        <translation>語音通話</translation>
    </message>
    <message>
        <source>Presenter View: %1</source>
        <translation>簡報者檢視：%1</translation>
    </message>
    <message>
        <source>Unknown Data Server Error (%1).  Please try again.</source>
        <translation>未知的資料伺服器錯誤 (%1)。請重試。</translation>
    </message>
    <message>
        <source>Join the meeting with the access code %1?</source>
        <translation>使用存取碼 %1 加入會議？</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>請重試</translation>
    </message>
    <message>
        <source>TQ5 Could Not Connect to the Server. You may have lost internet connection, be blocked by a firewall, or be blocked by a content filter</source>
        <translation>TQ5 無法連線到伺服器。您可能已中斷網際網路連線，或被防火牆或內容過濾器阻止</translation>
    </message>
    <message>
        <source>Invalid Access Code.</source>
        <translation>存取碼無效。</translation>
    </message>
    <message>
        <source>%1 not logged in.</source>
        <translation>%1 未登入。</translation>
    </message>
    <message>
        <source>%1 already logged in from another location.</source>
        <translation>%1 已在其他位置登入。</translation>
    </message>
    <message>
        <source>%1 already logged in from same location.</source>
        <translation>%1 已在同一位置登入。</translation>
    </message>
    <message>
        <source>Invalid Account.</source>
        <translation>帳戶無效。</translation>
    </message>
    <message>
        <source>Data Server Connection Error</source>
        <translation>資料伺服器連線錯誤</translation>
    </message>
    <message>
        <source>Access denied to meeting (Invalid one-time password)</source>
        <translation>拒絕存取會議（一次性密碼無效）</translation>
    </message>
    <message>
        <source>Expired Account.</source>
        <translation>帳戶已過期。</translation>
    </message>
    <message>
        <source>Too many concurrent meetings</source>
        <translation>同時會議過多</translation>
    </message>
    <message>
        <source>Please try again later or Upgrade your Account</source>
        <translation>請稍後重試或升級您的帳戶</translation>
    </message>
    <message>
        <source>Invalid Meeting.</source>
        <translation>會議無效。</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>找不到檔案，或您不是該檔案的所有者。</translation>
    </message>
    <message>
        <source>Data Service Parameter Error.  Please Update your Software.</source>
        <translation>資料服務參數錯誤。請更新您的軟體。</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>不允許在預定時間以外存取。</translation>
    </message>
    <message>
        <source>DNS Address Resolution Information Code.</source>
        <translation>DNS 位址解析資訊代碼。</translation>
    </message>
    <message>
        <source>Data Call Rejected.</source>
        <translation>資料呼叫被拒絕。</translation>
    </message>
    <message>
        <source>Invalid Data Session.</source>
        <translation>資料工作階段無效。</translation>
    </message>
    <message>
        <source>Data Server Full.</source>
        <translation>資料伺服器已滿。</translation>
    </message>
    <message>
        <source>This Meeting is Full.
Please contact the host or moderator and request that the meeting capacity be adjusted so that you may join.</source>
        <translation>此會議已滿。
請聯絡發起人或主持人，請求調整會議容量以便您加入。</translation>
    </message>
    <message>
        <source>This Meeting is Locked.
Please contact the host or moderator and request that the meeting be unlocked so that you may join.</source>
        <translation>此會議已鎖定。
請聯絡發起人或主持人，請求解鎖會議以便您加入。</translation>
    </message>
    <message>
        <source>Password Required.</source>
        <translation>需要密碼。</translation>
    </message>
    <message>
        <source>Invalid Password.</source>
        <translation>密碼無效。</translation>
    </message>
    <message>
        <source>Top Provider can not be contacted</source>
        <translation>無法聯絡頂級供應商</translation>
    </message>
    <message>
        <source>Invalid Certificate.</source>
        <translation>證書無效。</translation>
    </message>
    <message>
        <source>Missing SSL Library.</source>
        <translation>缺少 SSL 程式庫。</translation>
    </message>
    <message>
        <source>Data Call Information Code</source>
        <translation>資料呼叫資訊代碼</translation>
    </message>
    <message>
        <source>Software Update Required.</source>
        <translation>需要更新軟體。</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>The meeting&apos;s server does not answer</source>
        <translation>會議的伺服器沒有回應</translation>
    </message>
</context>
<context>
    <name>CorvaViewPresentation</name>
    <message>
        <source>Someone else</source>
        <translation>其他人</translation>
    </message>
    <message>
        <source>%1 is already presenting.  Do you want to present instead?</source>
        <translation>%1 已在簡報。是否改為由您簡報？</translation>
    </message>
    <message>
        <source>Screen Sharing Stopped</source>
        <translation>螢幕分享已停止</translation>
    </message>
    <message>
        <source>Screen Sharing has been stopped because your display configuration has changed. Changes to display configuration must be made prior to screen share. Please try again.</source>
        <translation>由於顯示設定已變更，螢幕分享已停止。必須在分享螢幕之前變更顯示設定。請重試。</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>網頁瀏覽器</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1</source>
        <translation>無法啟動網頁瀏覽器來開啟 %1</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系統資訊</translation>
    </message>
    <message>
        <source>No system information tool is installed. This is what the client knows of the computer:</source>
        <translation>未安裝系統資訊工具。以下是用戶端所知道的這台電腦的資訊：</translation>
    </message>
</context>
<context>
    <name>DialController</name>
    <message>
        <source>This will allow guests to take control of of your system at any time.</source>
        <translation>這將允許訪客隨時控制您的系統。</translation>
    </message>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>必須先安裝一項必需的更新才能繼續。</translation>
    </message>
    <message>
        <source>VoIP stack not properly initialized.</source>
        <translation>VoIP 通訊協定堆疊未正確初始化。</translation>
    </message>
    <message>
        <source>You need to disconnect from the current meeting before you can use an autoconfig link. Please disconnect from the meeting and try again.</source>
        <translation>使用自動設定連結之前，您需要中斷目前會議。請中斷會議後重試。</translation>
    </message>
    <message>
        <source>Enter Slave Mode?  </source>
        <translation>進入從屬模式？  </translation>
    </message>
    <message>
        <source>Do you want to stop the recording?</source>
        <translation>是否停止錄製？</translation>
    </message>
    <message>
        <source>End meeting and disconnect everyone from room?</source>
        <translation>結束會議並中斷會議室中所有人的連線？</translation>
    </message>
    <message>
        <source>Exit current meeting?</source>
        <translation>離開目前會議？</translation>
    </message>
    <message>
        <source>You need to disconnect your current meeting before dialing. Disconnect now?</source>
        <translation>撥號前需要中斷目前會議。立即中斷？</translation>
    </message>
    <message>
        <source>Your Voice connection has dropped unexpectedly. Please follow this link for additional information on how to resolve your issue:
&lt;a href=&apos;%1&apos;&gt;Click here.&lt;/a&gt;</source>
        <translation>您的語音連線意外中斷。請點選以下連結瞭解如何解決此問題：
&lt;a href=&apos;%1&apos;&gt;按一下此處。&lt;/a&gt;</translation>
    </message>
    <message>
        <source>You are already in a meeting. Leave it before you join another one.</source>
        <translation>您已在會議中。請先離開目前的會議，再加入其他會議。</translation>
    </message>
    <message>
        <source>Would you like to end the playback?</source>
        <translation>是否結束播放？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Would you like to end the meeting as well (this will disconnect everyone)?</source>
        <translation>是否同時結束會議（這將中斷所有人的連線）？</translation>
    </message>
    <message>
        <source>Don&apos;t Leave</source>
        <translation>不離開</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Leave and End Meeting</source>
        <translation>離開並結束會議</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>Packet Capture</source>
        <translation>封包擷取</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>帳戶詳細資訊</translation>
    </message>
    <message>
        <source>    Packet Capture Options    </source>
        <translation>    封包擷取選項    </translation>
    </message>
    <message>
        <source>Detect Packet Capture Driver</source>
        <translation>檢測封包擷取驅動程式</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>開始擷取</translation>
    </message>
    <message>
        <source>Stop Capture</source>
        <translation>停止擷取</translation>
    </message>
    <message>
        <source>Send Capture to Support Team</source>
        <translation>將擷取傳送給支援團隊</translation>
    </message>
    <message>
        <source>Packets Captured</source>
        <translation>已擷取的封包</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>隱藏對話方塊</translation>
    </message>
    <message>
        <source>Get more details</source>
        <translation>取得更多詳細資訊</translation>
    </message>
    <message>
        <source>Please click on &quot;Get more details&quot; for instruction on how to install the required Packet Capture Driver</source>
        <translation>請按一下“取得更多詳細資訊”，瞭解如何安裝所需的封包擷取驅動程式</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>正在上傳 %1</translation>
    </message>
    <message>
        <source>The packet capture could not start: %1</source>
        <translation>無法開始封包擷取：%1</translation>
    </message>
    <message>
        <source>%1 Crash Reports found on your system.
Press &apos;Save&apos; to upload reports to Quillmark, or press &apos;Discard&apos; to delete the reports.</source>
        <translation>在您的系統中找到 %1 份當機報告。
按“儲存”將報告上傳到 Quillmark，或按“放棄”刪除這些報告。</translation>
    </message>
</context>
<context>
    <name>DialogBeGuestClass</name>
    <message>
        <source>Join a Meeting</source>
        <translation>加入會議</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>存取碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DialogFiles</name>
    <message>
        <source>File Manager</source>
        <translation>檔案管理器</translation>
    </message>
    <message>
        <source>    Search Criteria    </source>
        <translation>    搜尋條件    </translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>檔案位置</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>開始日期</translation>
    </message>
    <message>
        <source>To Date</source>
        <translation>結束日期</translation>
    </message>
    <message>
        <source>Current Files</source>
        <translation>目前檔案</translation>
    </message>
    <message>
        <source>All Files (Current and Archived Files)</source>
        <translation>所有檔案（目前檔案和已封存檔案）</translation>
    </message>
    <message>
        <source>Archived Files</source>
        <translation>已封存檔案</translation>
    </message>
    <message>
        <source>Use Date Range</source>
        <translation>使用日期範圍</translation>
    </message>
    <message>
        <source>Search Now</source>
        <translation>立即搜尋</translation>
    </message>
    <message>
        <source>File Search Results</source>
        <translation>檔案搜尋結果</translation>
    </message>
    <message>
        <source>Auto Archive on Download</source>
        <translation>下載時自動封存</translation>
    </message>
    <message>
        <source>Disable Delete</source>
        <translation>停用刪除</translation>
    </message>
    <message>
        <source>Search Criteria Changed. Click &quot;Search Now&quot;</source>
        <translation>搜尋條件已變更。請按一下“立即搜尋”</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Download Selected Files</source>
        <translation>下載所選檔案</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>封存</translation>
    </message>
    <message>
        <source>Archive Selected Files</source>
        <translation>封存所選檔案</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete Selected Files</source>
        <translation>刪除所選檔案</translation>
    </message>
    <message>
        <source>Upload...</source>
        <translation>上傳...</translation>
    </message>
    <message>
        <source>Select File to Upload...</source>
        <translation>選擇要上傳的檔案...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Uploaded By</source>
        <translation>上傳者</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>      Search Results      </source>
        <translation>      搜尋結果      </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Restore Selected Files from Archive</source>
        <translation>從封存中還原所選檔案</translation>
    </message>
    <message>
        <source>&apos;From Date&apos; must be before or same as &apos;To Date&apos;</source>
        <translation>“開始日期”必須早於或等於“結束日期”</translation>
    </message>
    <message>
        <source>No files currently selected.</source>
        <translation>目前未選擇任何檔案。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下載 %1</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>正在上傳 %1</translation>
    </message>
    <message>
        <source>%1 %2 selected files?</source>
        <translation>%1：%2 個所選檔案？</translation>
    </message>
    <message>
        <source>DELETE %1 Selected File(s)?</source>
        <translation>刪除 %1 個所選檔案？</translation>
    </message>
</context>
<context>
    <name>DialogGuestPrompt</name>
    <message>
        <source>Join a Meeting</source>
        <translation>加入會議</translation>
    </message>
    <message>
        <source>Please Provide the Session Information:</source>
        <translation>請提供工作階段資訊：</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>存取碼</translation>
    </message>
    <message>
        <source>Show My Name As</source>
        <translation>我的顯示名稱</translation>
    </message>
    <message>
        <source>EMail Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Frequent Guest</source>
        <translation>常客</translation>
    </message>
    <message>
        <source>(Add Shortcut to Desktop)</source>
        <translation>（在桌面上新增捷徑）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DialogHideWindowClass</name>
    <message>
        <source>TQ5 is still running...</source>
        <translation>TQ5 仍在執行...</translation>
    </message>
    <message>
        <source> &amp;Exit Application</source>
        <translation> 結束應用程式(&amp;E)</translation>
    </message>
    <message>
        <source>TQ5 will disconnect from any active calls, close the main window and close the tray icon.</source>
        <translation>TQ5 將中斷所有進行中的通話，關閉主視窗並關閉系統匣圖示。</translation>
    </message>
    <message>
        <source> &amp;Hide Application</source>
        <translation> 隱藏應用程式(&amp;H)</translation>
    </message>
    <message>
        <source>TQ5 will continue to run so that you can make and receive voice and web conferencing calls quickly.</source>
        <translation>TQ5 將繼續執行，以便您快速撥打和接聽語音及網路會議通話。</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>總是詢問</translation>
    </message>
</context>
<context>
    <name>DialogInfo</name>
    <message>
        <source>1) Dial Teleconference Number with Phone</source>
        <translation>1) 用電話撥打電話會議號碼</translation>
    </message>
    <message>
        <source>Emergency Backup Number:</source>
        <translation>緊急備用號碼：</translation>
    </message>
    <message>
        <source>Please contact the host for audio options for the session.</source>
        <translation>請聯絡發起人瞭解此工作階段的音訊選項。</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>號碼：</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN：</translation>
    </message>
    <message>
        <source>Access Code was copied to the clipboard.</source>
        <translation>存取碼已複製到剪貼簿。</translation>
    </message>
</context>
<context>
    <name>DialogInfoClass</name>
    <message>
        <source>Call Information</source>
        <translation>通話資訊</translation>
    </message>
    <message>
        <source>Meeting Title</source>
        <translation>會議標題</translation>
    </message>
    <message>
        <source>xxx</source>
        <translation>xxx</translation>
    </message>
    <message>
        <source>Access Code and PIN</source>
        <translation>存取碼和 PIN</translation>
    </message>
    <message>
        <source>Copy Access Code to Clipboard</source>
        <translation>將存取碼複製到剪貼簿</translation>
    </message>
    <message>
        <source>Teleconference Options</source>
        <translation>電話會議選項</translation>
    </message>
    <message>
        <source>  1) Dial Teleconference Number with Telephone</source>
        <translation>  1) 用電話撥打電話會議號碼</translation>
    </message>
    <message>
        <source>Finland: +358 9 2316 0400
Sweden: +46 8 5052 0400
UK: +44 20 3608 0400
US: +1 212 555 0140
US Toll Free**: +1 800 555 0140
Australia: +61 2 8015 0400
Hong Kong: +852 3018 0400
New Zealand: +64 9 801 0400
South Africa: +27 11 083 0400</source>
        <translation>芬蘭：+358 9 2316 0400
瑞典：+46 8 5052 0400
英國：+44 20 3608 0400
美國：+1 212 555 0140
美國免費電話**：+1 800 555 0140
澳大利亞：+61 2 8015 0400
香港：+852 3018 0400
紐西蘭：+64 9 801 0400
南非：+27 11 083 0400</translation>
    </message>
    <message>
        <source>  2) Connect with TQ5</source>
        <translation>  2) 使用 TQ5 連線</translation>
    </message>
    <message>
        <source>Connect with TQ5 Now*</source>
        <translation>立即使用 TQ5 連線*</translation>
    </message>
    <message>
        <source>* No additional charges apply.
** Only available in 
select conferences</source>
        <translation>* 不收取額外費用。
** 僅在
部分會議中可用</translation>
    </message>
</context>
<context>
    <name>DialogRecord</name>
    <message>
        <source>You must be connected to a call first to record it</source>
        <translation>必須先連線到通話才能錄製</translation>
    </message>
    <message>
        <source>You can not alter this recording</source>
        <translation>您不能變更此錄製</translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot; (%2)</source>
        <translation>“%1”的錄製 (%2)</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>是否在此會議中分享該錄製？</translation>
    </message>
    <message>
        <source>Stopping Recording</source>
        <translation>正在停止錄製</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Can Not Stop Recording</source>
        <translation>無法停止錄製</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Not Recording</source>
        <translation>未在錄製</translation>
    </message>
    <message>
        <source>Can Not Start Recording</source>
        <translation>無法開始錄製</translation>
    </message>
    <message>
        <source>Can Not Record a Recording</source>
        <translation>無法錄製錄製內容</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷</translation>
    </message>
    <message>
        <source>Recording &apos;%1&apos;: %2</source>
        <translation>錄製“%1”：%2</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>正在錄製</translation>
    </message>
    <message>
        <source>Please select or enter Recording to play first</source>
        <translation>請先選擇或輸入要播放的錄製</translation>
    </message>
    <message>
        <source>You may not play this recording while already in a session.</source>
        <translation>已在工作階段中時不能播放此錄製。</translation>
    </message>
    <message>
        <source>Could not start Playing %1 into Session %2</source>
        <translation>無法開始在工作階段 %2 中播放 %1</translation>
    </message>
    <message>
        <source>Playback of %1 into %2 starting...</source>
        <translation>正在開始在 %2 中播放 %1...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Not Playing</source>
        <translation>未在播放</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>暫停播放</translation>
    </message>
    <message>
        <source>Start Play</source>
        <translation>開始播放</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>繼續播放</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>播放位置</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>播放已停止</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>確定要刪除錄製
%1 嗎？</translation>
    </message>
</context>
<context>
    <name>DialogRecordClass</name>
    <message>
        <source>Recorder</source>
        <translation>錄製器</translation>
    </message>
    <message>
        <source>Goto Beginning</source>
        <translation>前往開頭</translation>
    </message>
    <message>
        <source>Last Section</source>
        <translation>上一節</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>倒轉</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>停止播放</translation>
    </message>
    <message>
        <source>Fast Forward</source>
        <translation>快轉</translation>
    </message>
    <message>
        <source>Next Section</source>
        <translation>下一節</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>前往結尾</translation>
    </message>
    <message>
        <source>Manage Online</source>
        <translation>線上管理</translation>
    </message>
    <message>
        <source>Show More</source>
        <translation>顯示更多</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>重新整理清單</translation>
    </message>
    <message>
        <source>Playback Progress</source>
        <translation>播放進度</translation>
    </message>
    <message>
        <source>Recorded Meetings</source>
        <translation>已錄製的會議</translation>
    </message>
    <message>
        <source>Recording and Playback Status</source>
        <translation>錄製和播放狀態</translation>
    </message>
</context>
<context>
    <name>DialogRecordInfoClass</name>
    <message>
        <source>Recording Info</source>
        <translation>錄製資訊</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名稱(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>描述(&amp;D)</translation>
    </message>
    <message>
        <source>Hide Dialog while Recording</source>
        <translation>錄製時隱藏對話方塊</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DialogShortcutClass</name>
    <message>
        <source>Create User Shortcut</source>
        <translation>建立使用者捷徑</translation>
    </message>
    <message>
        <source>Shortcut Name</source>
        <translation>捷徑名稱</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>建立捷徑</translation>
    </message>
</context>
<context>
    <name>DialogSupport</name>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation>帳戶詳細資訊</translation>
    </message>
    <message>
        <source>Provide Feedback On Your Experience or Request Email Support</source>
        <translation>提供使用體驗意見回饋或請求電子郵件支援</translation>
    </message>
    <message>
        <source>Upload Logs</source>
        <translation>上傳記錄檔</translation>
    </message>
    <message>
        <source>Upload Screenshot</source>
        <translation>上傳螢幕截圖</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Retake</source>
        <translation>重新擷取</translation>
    </message>
    <message>
        <source>Screen Shot Preview</source>
        <translation>螢幕截圖預覽</translation>
    </message>
    <message>
        <source>Open Packet Capture Dialog</source>
        <translation>開啟封包擷取對話方塊</translation>
    </message>
    <message>
        <source>Hide Dialog</source>
        <translation>隱藏對話方塊</translation>
    </message>
    <message>
        <source>Invalid Email Address</source>
        <translation>電子郵件地址無效</translation>
    </message>
    <message>
        <source>Please enter a valid email address before submitting the support request.</source>
        <translation>提交支援請求前，請輸入有效的電子郵件地址。</translation>
    </message>
    <message>
        <source>Uploading screen shot</source>
        <translation>正在上傳螢幕截圖</translation>
    </message>
    <message>
        <source>Thank you for your support request.</source>
        <translation>感謝您提交支援請求。</translation>
    </message>
    <message>
        <source>Thank you. We appreciate your feedback!</source>
        <translation>謝謝。感謝您的意見回饋！</translation>
    </message>
    <message>
        <source>Error submitting request. Please try again</source>
        <translation>提交請求時出錯。請重試</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <source>My Email</source>
        <translation>我的電子郵件</translation>
    </message>
</context>
<context>
    <name>DialogTransferClass</name>
    <message>
        <source>Transfer Call</source>
        <translation>轉接通話</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>號碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DialogVoipTuner</name>
    <message>
        <source>You will be disconnected from your current meeting. Do you wish to continue?</source>
        <translation>您將中斷目前會議。是否繼續？</translation>
    </message>
    <message>
        <source>No test running</source>
        <translation>沒有正在執行的測試</translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation>未測試</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>正在測試...</translation>
    </message>
    <message>
        <source>Do you hear audio from the correct device?</source>
        <translation>您是否從正確的裝置聽到音訊？</translation>
    </message>
    <message>
        <source>Playing audio using &quot;%1&quot;</source>
        <translation>正在透過“%1”播放音訊</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>通過</translation>
    </message>
    <message>
        <source>Do you still hear audio?</source>
        <translation>您還能聽到音訊嗎？</translation>
    </message>
    <message>
        <source>Playing audio from the server.</source>
        <translation>正在播放來自伺服器的音訊。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Click Yes if your voice was acceptable when it is played back</source>
        <translation>如果回放時您的聲音效果可以接受，請按一下“是”</translation>
    </message>
    <message>
        <source>Speak into your microphone. Testing &quot;%1&quot;</source>
        <translation>請對著麥克風說話。正在測試“%1”</translation>
    </message>
    <message>
        <source>Congratulations!  Your successfully configured your audio settings.&lt;br /&gt;&lt;br /&gt;You can close the tuner window now.</source>
        <translation>恭喜！您已成功設定音訊設定。&lt;br /&gt;&lt;br /&gt;現在可以關閉調音視窗了。</translation>
    </message>
    <message>
        <source>No speaker devices found!</source>
        <translation>未找到揚聲器裝置！</translation>
    </message>
    <message>
        <source>No microphone devices found!</source>
        <translation>未找到麥克風裝置！</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>音量控制</translation>
    </message>
</context>
<context>
    <name>DialogVoipTunerClass</name>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>音訊調節精靈</translation>
    </message>
    <message>
        <source>Before starting the test, please make sure that your microphone and speakers are connected and the volume settings are at a comfortable level.</source>
        <translation>開始測試之前，請確保麥克風和揚聲器已連線，並且音量設定在合適的水平。</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>音訊控制面板</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>開始測試</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>取消測試</translation>
    </message>
    <message>
        <source>    Test Details    </source>
        <translation>    測試詳細資訊    </translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>沒有建議</translation>
    </message>
    <message>
        <source>Speaker Test</source>
        <translation>揚聲器測試</translation>
    </message>
    <message>
        <source>Connection Test</source>
        <translation>連線測試</translation>
    </message>
    <message>
        <source>Microphone Test</source>
        <translation>麥克風測試</translation>
    </message>
    <message>
        <source>Not Testing....</source>
        <translation>未在測試....</translation>
    </message>
    <message>
        <source>Not Testing...</source>
        <translation>未在測試...</translation>
    </message>
    <message>
        <source>    Question?    </source>
        <translation>    問題？    </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>HandRaiseDockWidget</name>
    <message>
        <source>%1 (me)</source>
        <translation>%1（我）</translation>
    </message>
</context>
<context>
    <name>InComingDialog</name>
    <message>
        <source>InComing Call: </source>
        <translation>來電： </translation>
    </message>
    <message>
        <source>from</source>
        <translation>來自</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>來電顯示</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
</context>
<context>
    <name>InComingDialogClass</name>
    <message>
        <source>Answer Incoming Call?</source>
        <translation>接聽來電？</translation>
    </message>
    <message>
        <source>from</source>
        <translation>來自</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>查詢</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>接聽</translation>
    </message>
</context>
<context>
    <name>Item</name>
    <message>
        <source>Enter text</source>
        <translation>輸入文字</translation>
    </message>
</context>
<context>
    <name>KR::BpmnToolBar</name>
    <message>
        <source>Diagrams</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Start Event</source>
        <translation>開始事件</translation>
    </message>
    <message>
        <source>Intermediate Event</source>
        <translation>中間事件</translation>
    </message>
    <message>
        <source>End Event</source>
        <translation>結束事件</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Task Activity</source>
        <translation>任務活動</translation>
    </message>
    <message>
        <source>Sub Process Activity</source>
        <translation>子流程活動</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道器</translation>
    </message>
    <message>
        <source>Connectors</source>
        <translation>連接線</translation>
    </message>
    <message>
        <source>Sequence Flow</source>
        <translation>順序流</translation>
    </message>
    <message>
        <source>Message Flow</source>
        <translation>訊息流</translation>
    </message>
    <message>
        <source>Association Flow</source>
        <translation>關聯流</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>工件</translation>
    </message>
    <message>
        <source>Data Object</source>
        <translation>資料物件</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
</context>
<context>
    <name>KR::BrevlowApi</name>
    <message>
        <source>Select Grading Base Folder</source>
        <translation>選擇評分根資料夾</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>The file %1 may run a program on this computer. Open it?</source>
        <translation>檔案 %1 可能會在此電腦上執行程式。要開啟嗎？</translation>
    </message>
    <message>
        <source>Cannot Access Folder</source>
        <translation>無法存取資料夾</translation>
    </message>
    <message>
        <source>Cannot access the Grading Folder : %1</source>
        <translation>無法存取評分資料夾：%1</translation>
    </message>
</context>
<context>
    <name>KR::CAppChooser</name>
    <message>
        <source>&amp;Highest Quality, for high color graphics only (slower)</source>
        <translation>最高品質，僅適用於高色彩圖形（較慢）(&amp;H)</translation>
    </message>
    <message>
        <source>High Quality (&amp;recommended)</source>
        <translation>高品質（建議）(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Medium Quality, limited colors (faster)</source>
        <translation>中等品質，有限色彩（較快）(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Low Quality, black and white (fastest)</source>
        <translation>低品質，黑白（最快）(&amp;L)</translation>
    </message>
    <message>
        <source>Share Screen Settings</source>
        <translation>螢幕分享設定</translation>
    </message>
    <message>
        <source>Select an Application to Share: (Clear regions to share Applications)</source>
        <translation>選擇要分享的應用程式：（清除區域後才能分享應用程式）</translation>
    </message>
    <message>
        <source>Hidden regions of Shared Applications appear solid Green to Guests</source>
        <translation>分享應用程式的隱藏區域在訪客看來是純綠色</translation>
    </message>
    <message>
        <source>Choose Region</source>
        <translation>選擇區域</translation>
    </message>
    <message>
        <source>Remove All Regions</source>
        <translation>刪除所有區域</translation>
    </message>
    <message>
        <source>Custom Region</source>
        <translation>自訂區域</translation>
    </message>
    <message>
        <source>    Presentation Quality    </source>
        <translation>    簡報品質    </translation>
    </message>
    <message>
        <source>Start Sharing</source>
        <translation>開始分享</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>停止分享</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Is Shared</source>
        <translation>已分享</translation>
    </message>
    <message>
        <source>Note that hidden areas will be appear Green to Guests</source>
        <translation>隱藏區域在訪客看來是綠色</translation>
    </message>
    <message>
        <source>Is Not Shared</source>
        <translation>未分享</translation>
    </message>
    <message>
        <source>Select to share</source>
        <translation>選擇以分享</translation>
    </message>
    <message>
        <source>Select an Application to Share:</source>
        <translation>選擇要分享的應用程式：</translation>
    </message>
</context>
<context>
    <name>KR::ColorPicker</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉紅色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Light Gray</source>
        <translation>淺灰色</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>深紅色</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>深橙色</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>深黃色</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>深綠色</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>深青色</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>深藍色</translation>
    </message>
    <message>
        <source>Dark Pink</source>
        <translation>深粉紅色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋紅色</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>深洋紅色</translation>
    </message>
    <message>
        <source>Secondary Color</source>
        <translation>輔助顏色</translation>
    </message>
    <message>
        <source>Primary Color</source>
        <translation>主顏色</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <translation>預設顏色</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>交換顏色</translation>
    </message>
    <message>
        <source>More Colors</source>
        <translation>更多顏色</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
</context>
<context>
    <name>KR::ColorPickerDropdown</name>
    <message>
        <source>Colorpicker</source>
        <translation>顏色選擇器</translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>無顏色</translation>
    </message>
    <message>
        <source>Stop Highlighting</source>
        <translation>停止突出顯示</translation>
    </message>
</context>
<context>
    <name>KR::DialogUrlText</name>
    <message>
        <source>Text to display: </source>
        <translation>要顯示的文字： </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL： </translation>
    </message>
    <message>
        <source>Warning: The URL is not in the suggested format.</source>
        <translation>警告：URL 不是建議的格式。</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Adding URL</source>
        <translation>新增 URL</translation>
    </message>
</context>
<context>
    <name>KR::Document</name>
    <message>
        <source>Error dropping</source>
        <translation>拖放出錯</translation>
    </message>
    <message>
        <source>Not all of the dropped items couldn&apos;t be processed into images.
Please only drop image files.</source>
        <translation>並非所有拖放的項目都能處理為影像。
請只拖放影像檔案。</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>投影片不夠大</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>貼上的內容大於投影片。
要調整投影片大小以適應內容，
還是縮放內容以適應投影片？</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>調整投影片大小</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>縮放內容</translation>
    </message>
</context>
<context>
    <name>KR::DocumentToolBar</name>
    <message>
        <source>Outline</source>
        <translation>輪廓</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>實線</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>繪畫</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>虛線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Regular Polygon</source>
        <translation>正多邊形</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>五邊形</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>六邊形</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>七邊形</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>八邊形</translation>
    </message>
    <message>
        <source>Freehand Polygon</source>
        <translation>手繪多邊形</translation>
    </message>
    <message>
        <source>Highlighter</source>
        <translation>螢光筆</translation>
    </message>
    <message>
        <source>Screen Capture</source>
        <translation>螢幕截圖</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>影像 URL</translation>
    </message>
</context>
<context>
    <name>KR::GraphicsScene</name>
    <message>
        <source>Slide not large enough</source>
        <translation>投影片不夠大</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
 Do you want to enlarge the slide to fit the contents
 or scale the contents to fit the slide?</source>
        <translation>貼上的內容大於投影片。
 要放大投影片以適應內容，
 還是縮放內容以適應投影片？</translation>
    </message>
    <message>
        <source>Enlarge Slide</source>
        <translation>放大投影片</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>縮放內容</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
</context>
<context>
    <name>KR::HiddenUndoItemsListModel</name>
    <message>
        <source>Begin Edit</source>
        <translation>開始編輯</translation>
    </message>
</context>
<context>
    <name>KR::KrRecordedVideoList</name>
    <message>
        <source>Are you sure you want to delete recording
%1?</source>
        <translation>確定要刪除錄製
%1 嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected recordings?</source>
        <translation>確定要刪除所選錄製嗎？</translation>
    </message>
    <message>
        <source>Do you want to share the recording in this meeting?</source>
        <translation>是否在此會議中分享該錄製？</translation>
    </message>
    <message>
        <source>You can share this recorded session via the following link: %1

Copy the Link to the Clipboard?</source>
        <translation>您可以透過以下連結分享此錄製的工作階段：%1

將連結複製到剪貼簿？</translation>
    </message>
</context>
<context>
    <name>KR::KrSessionOptions</name>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>中斷連線並撥入所選會議室？</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>停止遠端支援</translation>
    </message>
    <message>
        <source>Click to Stop Remote Support</source>
        <translation>按一下以停止遠端支援</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this meeting?  Anyone that gets disconnected will not be able to re-enter once the meeting is locked.</source>
        <translation>確定要鎖定此會議嗎？會議鎖定後，任何中斷連線的人都將無法重新進入。</translation>
    </message>
</context>
<context>
    <name>KR::KrViewer</name>
    <message>
        <source>%1% saturation </source>
        <translation>%1% 飽和度 </translation>
    </message>
    <message>
        <source>Scaled</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>View Locked</source>
        <translation>檢視已鎖定</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Show Normal</source>
        <translation>正常顯示</translation>
    </message>
    <message>
        <source>Show Scaled</source>
        <translation>縮放顯示</translation>
    </message>
    <message>
        <source>View Unlocked</source>
        <translation>檢視已解鎖</translation>
    </message>
    <message>
        <source>Play From Beginning</source>
        <translation>從頭播放</translation>
    </message>
    <message>
        <source>Step Back</source>
        <translation>後退</translation>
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
        <source>Step Forward</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>Goto End</source>
        <translation>前往結尾</translation>
    </message>
    <message>
        <source>Play Duration</source>
        <translation>播放時長</translation>
    </message>
    <message>
        <source>00:00</source>
        <translation>00:00</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Resume Play</source>
        <translation>繼續播放</translation>
    </message>
    <message>
        <source>Pause Play</source>
        <translation>暫停播放</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>播放位置</translation>
    </message>
</context>
<context>
    <name>KR::KrWebView</name>
    <message>
        <source>Web authentication failed. Cannot edit sessions.</source>
        <translation>Web 身分驗證失敗。無法編輯工作階段。</translation>
    </message>
    <message>
        <source>Network Cache HTTP Directory (%1) was not cleared.</source>
        <translation>網路快取 HTTP 目錄 (%1) 未清除。</translation>
    </message>
    <message>
        <source>Network Cache HTTPS Directory (%1) was not cleared.</source>
        <translation>網路快取 HTTPS 目錄 (%1) 未清除。</translation>
    </message>
    <message>
        <source>Clear Network Cache</source>
        <translation>清除網路快取</translation>
    </message>
</context>
<context>
    <name>KR::Login</name>
    <message>
        <source>Join a Meeting or
 Play a Recording</source>
        <translation>加入會議或
 播放錄製</translation>
    </message>
    <message>
        <source>New users, or to switch users, please close this window by clicking the &quot;Exit&quot; button below, and in Brevlow click &lt;br&gt;&lt;b&gt;&quot;TQ5 As Me&quot;&lt;/b&gt;</source>
        <translation>新使用者或要切換使用者，請按一下下方的“結束”按鈕關閉此視窗，然後在 Brevlow 中按一下&lt;br&gt;&lt;b&gt;&quot;TQ5 As Me&quot;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Auto-Login (Brevlow Users)&lt;/b&gt;</source>
        <translation>&lt;b&gt;自動登入（Brevlow 使用者）&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>加入會議</translation>
    </message>
    <message>
        <source>Test Setup</source>
        <translation>測試設定</translation>
    </message>
    <message>
        <source>Login Info</source>
        <translation>登入資訊</translation>
    </message>
    <message>
        <source>Invalid username or password on
%1</source>
        <translation>使用者名稱或密碼無效，伺服器：
%1</translation>
    </message>
    <message>
        <source>You are logged out, server is set to
%1</source>
        <translation>您已登出，伺服器設定為
%1</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>變更伺服器</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>伺服器：</translation>
    </message>
    <message>
        <source>Server (Changing your server will log you out):</source>
        <translation>伺服器（變更伺服器將登出您）：</translation>
    </message>
</context>
<context>
    <name>KR::PointerDialog</name>
    <message>
        <source>Pointers</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>My Pointer</source>
        <translation>我的指標</translation>
    </message>
    <message>
        <source>Click to Point</source>
        <translation>按一下以指向</translation>
    </message>
    <message>
        <source>Follows Mouse</source>
        <translation>跟隨滑鼠</translation>
    </message>
    <message>
        <source>Guest Pointers</source>
        <translation>訪客指標</translation>
    </message>
    <message>
        <source>Visible to me</source>
        <translation>對我可見</translation>
    </message>
    <message>
        <source>Visible to others</source>
        <translation>對他人可見</translation>
    </message>
    <message>
        <source>Do not display names with Pointer</source>
        <translation>指標旁不顯示名稱</translation>
    </message>
    <message>
        <source>Display names with Pointer</source>
        <translation>指標旁顯示名稱</translation>
    </message>
    <message>
        <source>Clear Pointers</source>
        <translation>清除指標</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>設為預設值</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢復預設值</translation>
    </message>
    <message>
        <source>Unlock Pointers</source>
        <translation>解鎖指標</translation>
    </message>
    <message>
        <source>Lock Pointers</source>
        <translation>鎖定指標</translation>
    </message>
</context>
<context>
    <name>KR::RotateDialog</name>
    <message>
        <source>Custom Rotation</source>
        <translation>自訂旋轉</translation>
    </message>
    <message>
        <source>Angle (Degrees)</source>
        <translation>角度（度）</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source> 90°</source>
        <translation> 90°</translation>
    </message>
    <message>
        <source> 180°</source>
        <translation> 180°</translation>
    </message>
    <message>
        <source>270°</source>
        <translation>270°</translation>
    </message>
    <message>
        <source>  359°</source>
        <translation>  359°</translation>
    </message>
    <message>
        <source>Hint: hold shift key to snap to 15° increments </source>
        <translation>提示：按住 Shift 鍵可按 15° 增量對齊 </translation>
    </message>
</context>
<context>
    <name>KR::ScreenCaptureWidget</name>
    <message>
        <source>Accept (Return)</source>
        <translation>接受 (Enter)</translation>
    </message>
    <message>
        <source>Cancel (Escape)</source>
        <translation>取消 (Esc)</translation>
    </message>
    <message>
        <source>Save in new workbook (Shift + Return)</source>
        <translation>儲存到新活頁簿 (Shift + Enter)</translation>
    </message>
</context>
<context>
    <name>KR::ScreenRegionWidget</name>
    <message>
        <source>You are in a Full Screen default region.
To share this region, click the Start Sharing button.

To create your own region, first click the Remove All Regions button.</source>
        <translation>您目前處於全螢幕預設區域。
要分享此區域，請按一下“開始分享”按鈕。

要建立您自己的區域，請先按一下“刪除所有區域”按鈕。</translation>
    </message>
    <message>
        <source>Click and Drag to move a region.</source>
        <translation>按一下並拖曳可移動區域。</translation>
    </message>
    <message>
        <source>Click and Drag to create a region.</source>
        <translation>按一下並拖曳可建立區域。</translation>
    </message>
    <message>
        <source>

Right Click and Drag to create a hidden region.</source>
        <translation>

按一下滑鼠右鍵並拖曳可建立隱藏區域。</translation>
    </message>
</context>
<context>
    <name>KR::TextEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>文字編輯器</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>KR::TextMiniToolbar</name>
    <message>
        <source>Text Color</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左對齊</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右對齊</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>兩端對齊</translation>
    </message>
    <message>
        <source>Bold (</source>
        <translation>粗體 (</translation>
    </message>
    <message>
        <source>Italic (</source>
        <translation>斜體 (</translation>
    </message>
    <message>
        <source>Underline (</source>
        <translation>底線 (</translation>
    </message>
    <message>
        <source>Highlighter Color - to change the color, pick a color from the dropdown box next to the Highlighter Mode button</source>
        <translation>螢光筆顏色 - 要變更顏色，請從螢光筆模式按鈕旁的下拉框中選擇顏色</translation>
    </message>
    <message>
        <source>Enable or Disable Highlighter Mode - In this mode you can drag select text to highlight it</source>
        <translation>啟用或停用螢光筆模式 - 在此模式下，拖曳選擇文字即可將其突出顯示</translation>
    </message>
    <message>
        <source>Text Formatting</source>
        <translation>文字格式</translation>
    </message>
</context>
<context>
    <name>KR::TroubleShootingApi</name>
    <message>
        <source>Troubleshooting</source>
        <translation>故障排除</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to dial %1. Dial now?</source>
        <translation>故障排除頁面請求撥打 %1。立即撥打？</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to record the network traffic of this computer. Start the capture?</source>
        <translation>故障排除頁面請求記錄此電腦的網路流量。開始擷取？</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to send the last network capture to the service. Send it?</source>
        <translation>故障排除頁面請求將最近一次網路擷取傳送給服務。傳送？</translation>
    </message>
    <message>
        <source>The troubleshooting page asks to download the client&apos;s update. Download it?</source>
        <translation>故障排除頁面請求下載用戶端更新。下載？</translation>
    </message>
</context>
<context>
    <name>KR::UndoGroup</name>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>復原%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做%1</translation>
    </message>
</context>
<context>
    <name>KR::UrlMiniToolbar</name>
    <message>
        <source>Launch For Everyone</source>
        <translation>為所有人開啟</translation>
    </message>
    <message>
        <source>Launch For Me</source>
        <translation>為我開啟</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
</context>
<context>
    <name>KR::WbImageUpload</name>
    <message>
        <source>Upload Failed</source>
        <translation>上傳失敗</translation>
    </message>
    <message>
        <source>The image failed the upload to the server.</source>
        <translation>影像上傳到伺服器失敗。</translation>
    </message>
</context>
<context>
    <name>KR::WbPropertiesBar</name>
    <message>
        <source>Outline</source>
        <translation>輪廓</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>填滿</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>實心</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Pen line width</source>
        <translation>畫筆線寬</translation>
    </message>
    <message>
        <source>Sides:</source>
        <translation>邊數：</translation>
    </message>
    <message>
        <source>Number of polygon&apos;s sides</source>
        <translation>多邊形的邊數</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>樣式：</translation>
    </message>
    <message>
        <source>Fill style</source>
        <translation>填滿樣式</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字型：</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>字型系列</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Alignment:</source>
        <translation>對齊：</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>置中對齊</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>左右對齊</translation>
    </message>
</context>
<context>
    <name>KR::WbYoutubeDownloader</name>
    <message>
        <source>Cannot get video id for %1</source>
        <translation>無法取得 %1 的影片 ID</translation>
    </message>
    <message>
        <source>Error processing youtube information</source>
        <translation>處理 YouTube 資訊時出錯</translation>
    </message>
</context>
<context>
    <name>KR::WhiteBoardWindow</name>
    <message>
        <source>Not initialized</source>
        <translation>未初始化</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Whiteboard</source>
        <translation>開始分享白板(&amp;S)</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Meta+W</source>
        <translation>Meta+W</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Ctrl+Shift+v</source>
        <translation>Ctrl+Shift+v</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Ctrl+Shift+n</source>
        <translation>Ctrl+Shift+n</translation>
    </message>
    <message>
        <source>Alt+p</source>
        <translation>Alt+p</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Pause Sharing Whiteboard</source>
        <translation>暫停分享白板</translation>
    </message>
    <message>
        <source>Pau&amp;se Sharing Whiteboard</source>
        <translation>暫停分享白板(&amp;S)</translation>
    </message>
    <message>
        <source>Start Sharing Whiteboard</source>
        <translation>開始分享白板</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>Please upgrade your client and reconnect</source>
        <translation>請升級用戶端並重新連線</translation>
    </message>
    <message>
        <source>Client Not Compatible</source>
        <translation>用戶端不相容</translation>
    </message>
    <message>
        <source>Cannot be presenter</source>
        <translation>不能成為簡報者</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>接管簡報</translation>
    </message>
    <message>
        <source>Take Pre&amp;sentation</source>
        <translation>接管簡報(&amp;S)</translation>
    </message>
    <message>
        <source>Enter Url</source>
        <translation>輸入 URL</translation>
    </message>
    <message>
        <source>Enter Url:</source>
        <translation>輸入 URL：</translation>
    </message>
    <message>
        <source>Blank Image</source>
        <translation>空白影像</translation>
    </message>
    <message>
        <source>The image you captured is blank (all black).
If you believe this to be a problem, would you like to visit a webpage to help diagnose the issue?</source>
        <translation>您擷取的影像是空白的（全黑）。
如果您認為這是一個問題，是否開啟一個有助於診斷該問題的網頁？</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>開啟連結</translation>
    </message>
    <message>
        <source>The presenter asks to open this address:
%1

Open it?</source>
        <translation>簡報者請求開啟此地址：
%1

要開啟嗎？</translation>
    </message>
    <message>
        <source>Cannot Paste</source>
        <translation>無法貼上</translation>
    </message>
    <message>
        <source>Cannot paste the information from the clipboard.</source>
        <translation>無法貼上剪貼簿中的資訊。</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>This action will remove everything on the slide and cannot be undone.
Do you want to continue?</source>
        <translation>此操作將刪除投影片上的所有內容，且無法復原。
是否繼續？</translation>
    </message>
    <message>
        <source>Save as Image</source>
        <translation>另存新檔影像</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>確認儲存</translation>
    </message>
    <message>
        <source> already exists.
Do you want to replace it?</source>
        <translation> 已存在。
是否替換？</translation>
    </message>
    <message>
        <source>Error Saving Image</source>
        <translation>儲存影像時出錯</translation>
    </message>
    <message>
        <source>There was an error saving the slide as in the selected format.</source>
        <translation>以所選格式儲存投影片時出錯。</translation>
    </message>
    <message>
        <source>Error Saving as PDF</source>
        <translation>另存新檔 PDF 時出錯</translation>
    </message>
    <message>
        <source> cannot be opened for writing.
Please ensure that the file is not already open.</source>
        <translation> 無法開啟進行寫入。
請確保該檔案尚未開啟。</translation>
    </message>
    <message>
        <source> cannot be saved.
Please ensure that there is enough avaible disk space.</source>
        <translation> 無法儲存。
請確保有足夠的可用磁碟空間。</translation>
    </message>
    <message>
        <source>Can&apos;t Print Workbook</source>
        <translation>無法列印活頁簿</translation>
    </message>
    <message>
        <source>You do not have permission to print this workbook.</source>
        <translation>您無權列印此活頁簿。</translation>
    </message>
    <message>
        <source>Temporary File</source>
        <translation>暫存檔案</translation>
    </message>
    <message>
        <source>Warning: This file is saved in a Temporary Directory. Please save to a different location.</source>
        <translation>警告：此檔案儲存在暫存目錄中。請儲存到其他位置。</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>儲存文件</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);;PDF files (*.pdf)</source>
        <translation>Quillmark 檔案 (*.krd);;PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>Backup error</source>
        <translation>備份錯誤</translation>
    </message>
    <message>
        <source>Couldn&apos;t backup the file before saving.
Continue saving without a backup?</source>
        <translation>儲存前無法備份檔案。
是否在沒有備份的情況下繼續儲存？</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>檔案錯誤</translation>
    </message>
    <message>
        <source>Failed to save to %1</source>
        <translation>無法儲存到 %1</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>開啟文件</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd);; Quillmark backup files (*.bak)</source>
        <translation>Quillmark 檔案 (*.krd);; Quillmark 備份檔案 (*.bak)</translation>
    </message>
    <message>
        <source>Autosave found.</source>
        <translation>找到自動儲存的檔案。</translation>
    </message>
    <message>
        <source>TQ5 detected a newer version of this workbook that was autosaved to: %1

Would you like to open the autosaved filed instead?</source>
        <translation>TQ5 檢測到此活頁簿有一個較新的版本已自動儲存到：%1

是否改為開啟自動儲存的檔案？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Information may be lost</source>
        <translation>資訊可能會遺失</translation>
    </message>
    <message>
        <source>Compressing the workbook will remove some historical items to reduce the file size. Do you wish to continue?</source>
        <translation>壓縮活頁簿將刪除一些歷史記錄項以減小檔案大小。是否繼續？</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <source>The workbook needs to be saved before it can be compressed.

Do you wish to save it now and continue?</source>
        <translation>活頁簿需要先儲存才能壓縮。

是否立即儲存並繼續？</translation>
    </message>
    <message>
        <source>Compress And Save Document</source>
        <translation>壓縮並儲存文件</translation>
    </message>
    <message>
        <source>Quillmark files (*.krd)</source>
        <translation>Quillmark 檔案 (*.krd)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</source>
        <translation>影像 (*.png *.jpg *.jpeg *.bmp *.gif *.tiff *.svg *.mng)</translation>
    </message>
    <message>
        <source>New Background Image</source>
        <translation>新背景影像</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>新增影像</translation>
    </message>
    <message>
        <source>There is no image in the clipboard to paste as the background.</source>
        <translation>剪貼簿中沒有可貼上為背景的影像。</translation>
    </message>
    <message>
        <source>Load Image From URL</source>
        <translation>從 URL 載入影像</translation>
    </message>
    <message>
        <source>Enter the URL for the image.</source>
        <translation>輸入影像的 URL。</translation>
    </message>
    <message>
        <source>Only web addresses (http or https) without a user name can be loaded.</source>
        <translation>只能載入不含使用者名稱的網址（http 或 https）。</translation>
    </message>
    <message>
        <source>Download Image Error</source>
        <translation>下載影像出錯</translation>
    </message>
    <message>
        <source>Downloading image for background, error: %1</source>
        <translation>下載背景影像時出錯：%1</translation>
    </message>
    <message>
        <source>Redirect refused</source>
        <translation>重新導向被拒絕</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>重新導向次數過多</translation>
    </message>
    <message>
        <source>Downloading image by URL, error: %1</source>
        <translation>透過 URL 下載影像時出錯：%1</translation>
    </message>
    <message>
        <source>Invalid image file</source>
        <translation>影像檔案無效</translation>
    </message>
    <message>
        <source>Download Image Test</source>
        <translation>下載影像測試</translation>
    </message>
    <message>
        <source>Downloading image by URL: SUCCESS</source>
        <translation>透過 URL 下載影像：成功</translation>
    </message>
    <message>
        <source>Pointers Locked</source>
        <translation>指標已鎖定</translation>
    </message>
    <message>
        <source>Pointers Unlocked</source>
        <translation>指標已解鎖</translation>
    </message>
    <message>
        <source>Take Presentation?</source>
        <translation>接管簡報？</translation>
    </message>
    <message>
        <source>There is another user presenting.
Do you want to present instead?</source>
        <translation>另一位使用者正在簡報。
是否改為由您簡報？</translation>
    </message>
    <message>
        <source>Re&amp;sume Sharing Whiteboard</source>
        <translation>繼續分享白板(&amp;S)</translation>
    </message>
    <message>
        <source>Present First</source>
        <translation>請先簡報</translation>
    </message>
    <message>
        <source>Please start presenting the workbook before sharing a copy of a slide.</source>
        <translation>分享投影片副本之前，請先開始簡報活頁簿。</translation>
    </message>
    <message>
        <source>Markups*</source>
        <translation>標記*</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>分享的投影片</translation>
    </message>
</context>
<context>
    <name>KR::Workbook</name>
    <message>
        <source>The BPMN slide &quot;%1&quot; holds a diagram, which workbook files and slide copies cannot keep. Remove the slide, or its diagram, and try again.</source>
        <translation>BPMN 投影片“%1”包含一個圖表，活頁簿檔案和投影片副本無法保留該圖表。請刪除該投影片或其圖表，然後重試。</translation>
    </message>
    <message>
        <source>Delete Slide</source>
        <translation>刪除投影片</translation>
    </message>
    <message>
        <source>Rename Slide</source>
        <translation>重新命名投影片</translation>
    </message>
    <message>
        <source>Duplicate Slide</source>
        <translation>複製投影片</translation>
    </message>
    <message>
        <source>Shared Slide</source>
        <translation>分享的投影片</translation>
    </message>
    <message>
        <source>Confirm resizing</source>
        <translation>確認調整大小</translation>
    </message>
    <message>
        <source>Some parts of the shapes on the slides will be hidden if the slides are resized.
Do you want to resize anyway?</source>
        <translation>如果調整投影片大小，投影片上形狀的某些部分將被隱藏。
仍要調整大小嗎？</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>儲存檔案時出錯</translation>
    </message>
    <message>
        <source>Failed to save the slide</source>
        <translation>無法儲存投影片</translation>
    </message>
    <message>
        <source>Cannot undo</source>
        <translation>無法復原</translation>
    </message>
    <message>
        <source>Deleting the slide cannot be undone.
Do you want to continue?</source>
        <translation>刪除投影片後無法復原。
是否繼續？</translation>
    </message>
    <message>
        <source>New Slide Name</source>
        <translation>新投影片名稱</translation>
    </message>
    <message>
        <source>New Name:</source>
        <translation>新名稱：</translation>
    </message>
</context>
<context>
    <name>KR::WorkbookBar</name>
    <message>
        <source>Close workbook</source>
        <translation>關閉活頁簿</translation>
    </message>
    <message>
        <source>You will lose all unsaved changes if the workbook is closed.
Do you want to save the workbook?</source>
        <translation>如果關閉活頁簿，所有未儲存的變更都將遺失。
是否儲存活頁簿？</translation>
    </message>
</context>
<context>
    <name>KR::titlebar</name>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>Kr</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部儲存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Yes To All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No To All</source>
        <translation>全部否</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放棄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢復預設值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt; 1 min</source>
        <translation>&lt; 1 分鐘</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 mins %2</source>
        <translation>%1 分鐘 %2</translation>
    </message>
    <message>
        <source>%1 hours %2</source>
        <translation>%1 小時 %2</translation>
    </message>
    <message>
        <source>%1 days %2</source>
        <translation>%1 天 %2</translation>
    </message>
</context>
<context>
    <name>KrAudioSliderItem</name>
    <message>
        <source>Volume Control</source>
        <translation>音量控制</translation>
    </message>
</context>
<context>
    <name>KrConnection</name>
    <message>
        <source>Could not open %1 because it may already be in use by another application or insufficient file permissions.</source>
        <translation>無法開啟 %1，因為它可能已被其他應用程式使用，或檔案權限不足。</translation>
    </message>
    <message>
        <source>Could not open %1 for writing because it may already be in use by another application or insufficient file permissions.</source>
        <translation>無法開啟 %1 進行寫入，因為它可能已被其他應用程式使用，或檔案權限不足。</translation>
    </message>
</context>
<context>
    <name>KrFileWriter</name>
    <message>
        <source>the file could not be written</source>
        <translation>無法寫入該檔案</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes reached the disk</source>
        <translation>%2 位元組中只有 %1 位元組寫入了磁碟</translation>
    </message>
    <message>
        <source>the file was not written whole</source>
        <translation>該檔案未被完整寫入</translation>
    </message>
</context>
<context>
    <name>KrMessageBox</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不再顯示此訊息</translation>
    </message>
    <message>
        <source>No message specified</source>
        <translation>未指定訊息</translation>
    </message>
</context>
<context>
    <name>KrMessageBoxDelayedAccept</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>No message text has been set</source>
        <translation>尚未設定訊息文字</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Important Notice</source>
        <translation>重要通知</translation>
    </message>
    <message>
        <source>OK (%1)</source>
        <translation>確定 (%1)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>KrProgressBar</name>
    <message>
        <source>Uploaded</source>
        <translation>已上傳</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下載</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>上傳失敗</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>下載失敗</translation>
    </message>
</context>
<context>
    <name>KrProgressBarClass</name>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>na</source>
        <translation>不適用</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>KrSplashScreen</name>
    <message>
        <source>Show At Start</source>
        <translation>啟動時顯示</translation>
    </message>
</context>
<context>
    <name>KrState</name>
    <message>
        <source>Clearing forced data server</source>
        <translation>正在清除強制的資料伺服器</translation>
    </message>
    <message>
        <source>Forcing all data calls to: %1</source>
        <translation>正在將所有資料呼叫強制指向：%1</translation>
    </message>
    <message>
        <source>Clearing forced data guid</source>
        <translation>正在清除強制的資料 GUID</translation>
    </message>
    <message>
        <source>Forcing all data calls to session guid: %1</source>
        <translation>正在將所有資料呼叫強制指向工作階段 GUID：%1</translation>
    </message>
    <message>
        <source>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
Where options are:&lt;br /&gt;<byte value="xd"/>
%1</source>
        <translation>corvaview:&lt;number&gt;|&lt;options&gt;&lt;br /&gt;<byte value="xd"/>
&lt;br /&gt;<byte value="xd"/>
其中的選項為:&lt;br /&gt;<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The link asks for a brand that TQ4 does not have. Nothing was changed.</source>
        <translation>該連結要求使用 TQ4 沒有的品牌。未作任何變更。</translation>
    </message>
</context>
<context>
    <name>KrStateEngine</name>
    <message>
        <source>KrStateEngine not initialized properly</source>
        <translation>KrStateEngine 未正確初始化</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不適用</translation>
    </message>
</context>
<context>
    <name>KrStorageNotices</name>
    <message>
        <source>The folder %1 cannot be written (%2). The client goes on without keeping what belongs there.</source>
        <translation>無法寫入資料夾 %1（%2）。用戶端將繼續執行，但不儲存應放在那裡的內容。</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written. Free some space on it; until then the client keeps nothing more there.</source>
        <translation>磁碟已滿：無法寫入 %1。請釋放磁碟空間；在此之前，用戶端不會再在那裡儲存任何內容。</translation>
    </message>
    <message>
        <source>No log is kept: %1 is a file, not a folder.</source>
        <translation>不保留記錄：%1 是一個檔案，而不是資料夾。</translation>
    </message>
    <message>
        <source>No log is kept: the folder %1 cannot be written (%2).</source>
        <translation>不保留記錄：無法寫入資料夾 %1（%2）。</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>檔案太大</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>the file is not a settings file</source>
        <translation>該檔案不是設定檔</translation>
    </message>
    <message>
        <source>Your settings could not be used (%1) and were reset to the defaults. The old file was kept as %2.</source>
        <translation>無法使用您的設定（%1），已重設為預設值。舊檔案已保留為 %2。</translation>
    </message>
    <message>
        <source>Your settings in %1 could not be used (%2); the client runs with the default settings.</source>
        <translation>無法使用 %1 中的設定（%2）；用戶端將以預設設定執行。</translation>
    </message>
    <message>
        <source>a file is in its place</source>
        <translation>該位置上有一個檔案</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <translation>無法建立</translation>
    </message>
    <message>
        <source>%1 could not be saved (%2). The file as it was before is kept.</source>
        <translation>無法儲存 %1（%2）。檔案保持原來的內容。</translation>
    </message>
    <message>
        <source>Your settings file was damaged; what could be read of it is kept and the rest is back at the defaults. The damaged file was kept as %1.</source>
        <translation>您的設定檔已損壞；其中可讀取的部分已保留，其餘部分已恢復為預設值。損壞的檔案已保存為 %1。</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>該檔案已損壞</translation>
    </message>
</context>
<context>
    <name>KrSystemTray</name>
    <message>
        <source>&amp;Hide</source>
        <translation>隱藏(&amp;H)</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>顯示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>加入(&amp;J)</translation>
    </message>
    <message>
        <source>Disconnect Myself</source>
        <translation>中斷我的連線</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>中斷所有人</translation>
    </message>
    <message>
        <source>&amp;Annotate</source>
        <translation>註解(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Start Presentation</source>
        <translation>開始簡報(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause Presentation</source>
        <translation>暫停簡報(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Resume Presentation</source>
        <translation>繼續簡報(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Host...</source>
        <translation>發起(&amp;H)...</translation>
    </message>
    <message>
        <source>Connection timed out.</source>
        <translation>連線逾時。</translation>
    </message>
    <message>
        <source>No errors.</source>
        <translation>沒有錯誤。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知錯誤。</translation>
    </message>
    <message>
        <source>Invalid access code.</source>
        <translation>存取碼無效。</translation>
    </message>
    <message>
        <source>Not logged in.</source>
        <translation>未登入。</translation>
    </message>
    <message>
        <source>Logged in from another location.</source>
        <translation>已在其他位置登入。</translation>
    </message>
    <message>
        <source>Logged in from the same location.</source>
        <translation>已在同一位置登入。</translation>
    </message>
    <message>
        <source>Invalid account.</source>
        <translation>帳戶無效。</translation>
    </message>
    <message>
        <source>Server not available.</source>
        <translation>伺服器不可用。</translation>
    </message>
    <message>
        <source>Invalid OTP.</source>
        <translation>OTP 無效。</translation>
    </message>
    <message>
        <source>Requires an active account.</source>
        <translation>需要活動帳戶。</translation>
    </message>
    <message>
        <source>Too many concurrent sessions.</source>
        <translation>同時工作階段過多。</translation>
    </message>
    <message>
        <source>Invalid session.</source>
        <translation>工作階段無效。</translation>
    </message>
    <message>
        <source>File not found or you are not the owner of file.</source>
        <translation>找不到檔案，或您不是該檔案的所有者。</translation>
    </message>
    <message>
        <source>Invalid parameter value.</source>
        <translation>參數值無效。</translation>
    </message>
    <message>
        <source>Access not allowed outside scheduled times.</source>
        <translation>不允許在預定時間以外存取。</translation>
    </message>
    <message>
        <source>Not Allowed. Please confirm your login and access rights and try again.</source>
        <translation>不允許。請確認您的登入資訊和存取權限，然後重試。</translation>
    </message>
    <message>
        <source>Access Denied. Please confirm your login and access rights and try again.</source>
        <translation>拒絕存取。請確認您的登入資訊和存取權限，然後重試。</translation>
    </message>
    <message>
        <source>Invalid recording cannot be played back.</source>
        <translation>無效的錄製無法播放。</translation>
    </message>
    <message>
        <source>Invalid Credentials.  Please enter your username and password again.</source>
        <translation>憑證無效。請重新輸入使用者名稱和密碼。</translation>
    </message>
</context>
<context>
    <name>KrTextBrowser</name>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全選(&amp;A)</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>列印...</translation>
    </message>
    <message>
        <source>Save to File...</source>
        <translation>儲存到檔案...</translation>
    </message>
    <message>
        <source>Save Selection to File...</source>
        <translation>將所選內容儲存到檔案...</translation>
    </message>
    <message>
        <source>Print Chat</source>
        <translation>列印聊天</translation>
    </message>
    <message>
        <source>Text Only (*.txt)</source>
        <translation>純文字 (*.txt)</translation>
    </message>
    <message>
        <source>HTML version (*.htm *.html)</source>
        <translation>HTML 版本 (*.htm *.html)</translation>
    </message>
    <message>
        <source>PDF version (*.pdf)</source>
        <translation>PDF 版本 (*.pdf)</translation>
    </message>
    <message>
        <source>Text Options</source>
        <translation>文字選項</translation>
    </message>
</context>
<context>
    <name>KrUpdater</name>
    <message>
        <source>New Update Available</source>
        <translation>有新的更新可用</translation>
    </message>
    <message>
        <source>Click here to download %1 version %2</source>
        <translation>按一下此處下載 %1 版本 %2</translation>
    </message>
    <message>
        <source>You have the latest version of</source>
        <translation>您使用的已是最新版本</translation>
    </message>
    <message>
        <source>Latest version</source>
        <translation>最新版本</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>您的版本</translation>
    </message>
    <message>
        <source>Version Number</source>
        <translation>版本號</translation>
    </message>
    <message>
        <source>Version To Appear As:</source>
        <translation>顯示為版本：</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Please try again</source>
        <translation>請重試</translation>
    </message>
</context>
<context>
    <name>KrWebEngine</name>
    <message>
        <source>This page cannot be shown: a part of the client that shows web pages is missing or damaged. Installing the client again may repair it.</source>
        <translation>無法顯示此頁面：用戶端中用於顯示網頁的元件遺失或已損毀。重新安裝用戶端可能會修復此問題。</translation>
    </message>
</context>
<context>
    <name>KrWindowManager</name>
    <message>
        <source>Add Room</source>
        <translation>新增會議室</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>加入會議</translation>
    </message>
    <message>
        <source>Join another meeting...</source>
        <translation>加入其他會議...</translation>
    </message>
    <message>
        <source>Play a Recording...</source>
        <translation>播放錄製...</translation>
    </message>
    <message>
        <source>%1 (%2 - With VoIP)</source>
        <translation>%1（%2 - 使用 VoIP）</translation>
    </message>
    <message>
        <source>%1 (%2 - Without VoIP)</source>
        <translation>%1（%2 - 不使用 VoIP）</translation>
    </message>
    <message>
        <source>Disconnect and dial the selected room?</source>
        <translation>中斷連線並撥入所選會議室？</translation>
    </message>
    <message>
        <source>Presenter: %1</source>
        <translation>簡報者：%1</translation>
    </message>
    <message>
        <source>Revoke Presenter Rights</source>
        <translation>撤銷簡報者權限</translation>
    </message>
    <message>
        <source>Presenter: None</source>
        <translation>簡報者：無</translation>
    </message>
    <message>
        <source>Change Presenter</source>
        <translation>更換簡報者</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>停止簡報</translation>
    </message>
    <message>
        <source>Show Board</source>
        <translation>顯示白板</translation>
    </message>
    <message>
        <source>Stop Presenting Board</source>
        <translation>停止簡報白板</translation>
    </message>
    <message>
        <source>Volume Control</source>
        <translation>音量控制</translation>
    </message>
    <message>
        <source>Mute All Participants</source>
        <translation>將所有與會者靜音</translation>
    </message>
    <message>
        <source>Unmute All Participants</source>
        <translation>取消所有與會者的靜音</translation>
    </message>
    <message>
        <source>Presentation Capture Success</source>
        <translation>簡報截圖成功</translation>
    </message>
    <message>
        <source>Presentation Capture Failed</source>
        <translation>簡報截圖失敗</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation area has been saved to %1</source>
        <translation>簡報區域的螢幕截圖已儲存到 %1</translation>
    </message>
    <message>
        <source>A Screen Capture of the presentation could not be saved to %1</source>
        <translation>無法將簡報的螢幕截圖儲存到 %1</translation>
    </message>
    <message>
        <source>Host a Meeting...</source>
        <translation>主持會議...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>編輯會議...</translation>
    </message>
    <message>
        <source>Invite Others...</source>
        <translation>邀請他人...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>我的會議</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>操作影片</translation>
    </message>
</context>
<context>
    <name>LocalSendingView</name>
    <message>
        <source>You are not presenting</source>
        <translation>您未在簡報</translation>
    </message>
    <message>
        <source>How your shared session looks on other computers</source>
        <translation>您分享的工作階段在其他電腦上的顯示效果</translation>
    </message>
    <message>
        <source>Auto View Snapshots</source>
        <translation>自動檢視快照</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Uploading logs</source>
        <translation>正在上傳記錄檔</translation>
    </message>
</context>
<context>
    <name>LogWindowClass</name>
    <message>
        <source>Log Window</source>
        <translation>記錄檔視窗</translation>
    </message>
    <message>
        <source>Reset Logs</source>
        <translation>重置記錄檔</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login Information</source>
        <translation>登入資訊</translation>
    </message>
    <message>
        <source>Invalid username or password</source>
        <translation>使用者名稱或密碼無效</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Username...</source>
        <translation>使用者名稱...</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>密碼...</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>清除帳戶</translation>
    </message>
    <message>
        <source>Change Server</source>
        <translation>變更伺服器</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>音訊調節精靈</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>加入會議</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>存取碼</translation>
    </message>
    <message>
        <source>Access Code...</source>
        <translation>存取碼...</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>姓名...</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Email...</source>
        <translation>電子郵件...</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Test My Setup</source>
        <translation>測試我的設定</translation>
    </message>
    <message>
        <source>Play Instructions Recording</source>
        <translation>播放說明錄製</translation>
    </message>
    <message>
        <source>Run Audio Tuning Wizard</source>
        <translation>執行音訊調節精靈</translation>
    </message>
    <message>
        <source>Auto-Login (Brevlow Users)</source>
        <translation>自動登入（Brevlow 使用者）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;New users, or to switch users, please close this window by clicking the &amp;quot;Exit&amp;quot; button below, and in Brevlow click&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;新使用者或要切換使用者，請按一下下方的“結束”按鈕關閉此視窗，然後在 Brevlow 中按一下&lt;br/&gt;&lt;b&gt;&amp;quot;TQ5 As Me&amp;quot;&lt;/b&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Join A Meeting/
Play Recording</source>
        <translation>加入會議/
播放錄製</translation>
    </message>
    <message>
        <source>Auto-Login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>離線模式</translation>
    </message>
</context>
<context>
    <name>MainScene</name>
    <message>
        <source>Error loading QML</source>
        <translation>載入 QML 時出錯</translation>
    </message>
</context>
<context>
    <name>MeetingCallWindowHost</name>
    <message>
        <source>Meeting Not Answering</source>
        <translation>會議無回應</translation>
    </message>
    <message>
        <source>The meeting is not answering. What you send now reaches the others once it answers again.</source>
        <translation>會議無回應。您現在傳送的內容將在會議恢復回應後送達其他人。</translation>
    </message>
</context>
<context>
    <name>MeetingRoster</name>
    <message>
        <source>at</source>
        <translation>就職於</translation>
    </message>
    <message>
        <source>in</source>
        <translation>來自</translation>
    </message>
</context>
<context>
    <name>ModerationController</name>
    <message>
        <source>Hand Raised</source>
        <translation>已舉手</translation>
    </message>
    <message>
        <source>Hand Lowered</source>
        <translation>已放下手</translation>
    </message>
    <message>
        <source>Click to grant/revoke privilege</source>
        <translation>按一下以授予/撤銷權限</translation>
    </message>
    <message>
        <source> (Mod)</source>
        <translation> （主持人）</translation>
    </message>
</context>
<context>
    <name>Movie</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Download aborted - couldn&apos;t retrieve information from server</source>
        <translation>下載已中止 - 無法從伺服器取得資訊</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Voice disabled for this call</source>
        <translation>此通話已停用語音</translation>
    </message>
    <message>
        <source>Auto-accept Support, remote-control and presentation requests</source>
        <translation>自動接受支援、遠端控制和簡報請求</translation>
    </message>
    <message>
        <source>Minimize TQ4 on startup</source>
        <translation>啟動時最小化 TQ4</translation>
    </message>
    <message>
        <source>Auto-share Desktop if you are the host (keeps setting)</source>
        <translation>如果您是發起人，則自動分享桌面（保留設定）</translation>
    </message>
    <message>
        <source>Do not auto-share Desktop (keeps setting)</source>
        <translation>不自動分享桌面（保留設定）</translation>
    </message>
    <message>
        <source>Reconnect on disconnect even if good disconnect</source>
        <translation>即使是正常中斷，也在中斷後重新連線</translation>
    </message>
    <message>
        <source>A link or another program asks to change how TQ4 works:</source>
        <translation>某個連結或其他程式請求變更 TQ4 的工作方式：</translation>
    </message>
    <message>
        <source>Allow this?</source>
        <translation>是否允許？</translation>
    </message>
</context>
<context>
    <name>ParticipantListDockWidget</name>
    <message>
        <source>Participant List</source>
        <translation>與會者清單</translation>
    </message>
    <message>
        <source>%1: %2 Total</source>
        <translation>%1：共 %2 人</translation>
    </message>
    <message>
        <source>%1 in Presentation</source>
        <translation>簡報中 %1 人</translation>
    </message>
    <message>
        <source>%1 on Voice Bridge</source>
        <translation>語音橋中 %1 人</translation>
    </message>
</context>
<context>
    <name>ParticipantListView</name>
    <message>
        <source>Participant Options</source>
        <translation>與會者選項</translation>
    </message>
    <message>
        <source>Lower Hand</source>
        <translation>放下手</translation>
    </message>
    <message>
        <source>Done Speaking</source>
        <translation>發言完畢</translation>
    </message>
    <message>
        <source>Unmute Mic</source>
        <translation>取消麥克風靜音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Open Mic</source>
        <translation>開啟麥克風</translation>
    </message>
    <message>
        <source>Raise Hand</source>
        <translation>舉手</translation>
    </message>
    <message>
        <source>Grant Control</source>
        <translation>授予控制權</translation>
    </message>
    <message>
        <source>Revoke Control</source>
        <translation>撤銷控制權</translation>
    </message>
    <message>
        <source>Stop Presenting</source>
        <translation>停止簡報</translation>
    </message>
    <message>
        <source>Make Presenter</source>
        <translation>設為簡報者</translation>
    </message>
    <message>
        <source>Stop Remote Support</source>
        <translation>停止遠端支援</translation>
    </message>
    <message>
        <source>Provide Remote Support</source>
        <translation>提供遠端支援</translation>
    </message>
    <message>
        <source>Revoke Moderator Rights</source>
        <translation>撤銷主持人權限</translation>
    </message>
    <message>
        <source>Grant Moderator Rights</source>
        <translation>授予主持人權限</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>按名稱排序</translation>
    </message>
    <message>
        <source>Sort by Role</source>
        <translation>按角色排序</translation>
    </message>
    <message>
        <source>Sort by Arrival</source>
        <translation>按到達時間排序</translation>
    </message>
    <message>
        <source>%1 (me)</source>
        <extracomment>The local participant&apos;s information; %1 is the quoted display name.</extracomment>
        <translation>%1（我）</translation>
    </message>
</context>
<context>
    <name>PresentationOptionsWidget</name>
    <message>
        <source>Share Screen Settings</source>
        <translation>螢幕分享設定</translation>
    </message>
    <message>
        <source>Screen Sharing</source>
        <translation>螢幕分享</translation>
    </message>
    <message>
        <source>Current Time: %1</source>
        <translation>目前時間：%1</translation>
    </message>
</context>
<context>
    <name>ProxyLoginDialogClass</name>
    <message>
        <source>Web Proxy Login</source>
        <translation>Web 代理登入</translation>
    </message>
    <message>
        <source>&amp;User name</source>
        <translation>使用者名稱(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>密碼(&amp;P)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Uploading Images</source>
        <translation>正在上傳影像</translation>
    </message>
    <message>
        <source>Uploading Whiteboard Images, please wait...</source>
        <translation>正在上傳白板影像，請稍候...</translation>
    </message>
    <message>
        <source>Set slide&apos;s background</source>
        <translation>設定投影片背景</translation>
    </message>
    <message>
        <source>Set slide&apos;s backgroundStyle</source>
        <translation>設定投影片背景樣式</translation>
    </message>
    <message>
        <source>Set document&apos;s rect</source>
        <translation>設定文件矩形</translation>
    </message>
    <message>
        <source>Unknown Command</source>
        <translation>未知命令</translation>
    </message>
    <message>
        <source>Slide not large enough</source>
        <translation>投影片不夠大</translation>
    </message>
    <message>
        <source>The pasted contents are larger than the slide.
Do you want to resize the slide to fit the contents
or scale the contents to fit the slide?</source>
        <translation>貼上的內容大於投影片。
要調整投影片大小以適應內容，
還是縮放內容以適應投影片？</translation>
    </message>
    <message>
        <source>Resize Slide</source>
        <translation>調整投影片大小</translation>
    </message>
    <message>
        <source>Scale Contents</source>
        <translation>縮放內容</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>按兩下以編輯</translation>
    </message>
    <message>
        <source>
Ctrl click to open URL link for everyone</source>
        <translation>
按住 Ctrl 按一下可為所有人開啟 URL 連結</translation>
    </message>
    <message>
        <source>The target file isn&apos;t in the correct format</source>
        <translation>目標檔案的格式不正確</translation>
    </message>
    <message>
        <source>There is no workbook to save</source>
        <translation>沒有要儲存的活頁簿</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>There is no whiteboard to open %1 in</source>
        <translation>沒有可在其中開啟 %1 的白板</translation>
    </message>
    <message>
        <source>the file holds no workbook</source>
        <translation>該檔案不包含活頁簿</translation>
    </message>
    <message>
        <source>Pictures left out</source>
        <translation>已省略圖片</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) of %1 were left out: the workbook&apos;s pictures would take more memory than a workbook may use.</source>
        <translation>
            <numerusform>%1 中的 %n 張圖片已被省略：該活頁簿的圖片所需記憶體將超出活頁簿可用的上限。</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable at byte %1</source>
        <translation>在位元組 %1 處不可讀</translation>
    </message>
    <message>
        <source>the file ends inside a message header</source>
        <translation>檔案在訊息標頭內部結束</translation>
    </message>
    <message>
        <source>a message at byte %1 is empty</source>
        <translation>位元組 %1 處的訊息為空</translation>
    </message>
    <message>
        <source>a message at byte %1 claims %2 bytes, %3 are left</source>
        <translation>位元組 %1 處的訊息聲稱有 %2 位元組，但只剩 %3 位元組</translation>
    </message>
    <message>
        <source>the file does not start with the workbook info</source>
        <translation>檔案開頭不是活頁簿資訊</translation>
    </message>
    <message>
        <source>more than %1 slides</source>
        <translation>超過 %1 張投影片</translation>
    </message>
</context>
<context>
    <name>RecordedDockWidget</name>
    <message>
        <source>Please finish Account Setup to see your Recordings.</source>
        <translation>請完成帳戶設定以檢視您的錄製。</translation>
    </message>
</context>
<context>
    <name>RecordedTableView</name>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Double-Click to Play the Recording,
 Right-Click for more Options
</source>
        <translation>按兩下可播放錄製，
 按一下滑鼠右鍵可檢視更多選項
</translation>
    </message>
    <message>
        <source>Press Enter to Play the Recording,
 Alt-Enter for more Options
</source>
        <translation>按 Enter 可播放錄製，
 按 Alt+Enter 可檢視更多選項
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>號碼</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Play %1 (use VoIP for me)</source>
        <translation>播放 %1（我使用 VoIP）</translation>
    </message>
    <message>
        <source>Play %1 (disable VoIP for me)</source>
        <translation>播放 %1（我停用 VoIP）</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>播放 %1</translation>
    </message>
    <message>
        <source>Rename Recording</source>
        <translation>重新命名錄製</translation>
    </message>
    <message>
        <source>Delete Recording</source>
        <translation>刪除錄製</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>按名稱排序</translation>
    </message>
    <message>
        <source>Sort by Description</source>
        <translation>按描述排序</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>按號碼排序</translation>
    </message>
    <message>
        <source>Sort by Duration</source>
        <translation>按時長排序</translation>
    </message>
    <message>
        <source>Sort by Date Created</source>
        <translation>按建立日期排序</translation>
    </message>
</context>
<context>
    <name>RecordingsDockBase</name>
    <message>
        <source>Are you sure you want to delete recording %1?</source>
        <translation>確定要刪除錄製 %1 嗎？</translation>
    </message>
</context>
<context>
    <name>ResetDialog</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Toolbar Settings</source>
        <translation>工具列設定</translation>
    </message>
    <message>
        <source>Reset Color Toolbar to Default Colors</source>
        <translation>將顏色工具列重置為預設顏色</translation>
    </message>
    <message>
        <source>Reset Highlighter Toolbar to Default Colors</source>
        <translation>將螢光筆工具列重置為預設顏色</translation>
    </message>
    <message>
        <source>Reset Tools Toolbar to Default Tools Settings</source>
        <translation>將工具列重置為預設工具設定</translation>
    </message>
    <message>
        <source>Toolbar Locations</source>
        <translation>工具列位置</translation>
    </message>
    <message>
        <source>Reset All to Default Locations</source>
        <translation>全部重置為預設位置</translation>
    </message>
    <message>
        <source>Reset All to Default Colors, Settings and Locations</source>
        <translation>全部重置為預設顏色、設定和位置</translation>
    </message>
</context>
<context>
    <name>ResizeCanvasDialog</name>
    <message>
        <source>Resize Canvas</source>
        <translation>調整畫布大小</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>調整大小</translation>
    </message>
    <message>
        <source>Fit to Whiteboard Contents</source>
        <translation>適應白板內容</translation>
    </message>
    <message>
        <source>By Percentage:</source>
        <translation>按百分比：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>By Size:</source>
        <translation>按尺寸：</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>畫素</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Apply to All Slides</source>
        <translation>應用到所有投影片</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>設為預設值</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Original Size:</source>
        <translation>原始大小：</translation>
    </message>
    <message>
        <source>New Size:</source>
        <translation>新大小：</translation>
    </message>
    <message>
        <source>Default Size:</source>
        <translation>預設大小：</translation>
    </message>
    <message>
        <source>Default canvas size set to </source>
        <translation>預設畫布大小已設定為 </translation>
    </message>
</context>
<context>
    <name>RightsController</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Make %1 the presenter</source>
        <translation>將 %1 設為簡報者</translation>
    </message>
    <message>
        <source>Allow %1 to provide you with remote support?</source>
        <translation>允許 %1 為您提供遠端支援嗎？</translation>
    </message>
    <message>
        <source>Playback In Progress</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>簡報者</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>播放已停止</translation>
    </message>
    <message>
        <source>Not Presenter</source>
        <translation>非簡報者</translation>
    </message>
    <message>
        <source>Waiting for Remote PIN to be entered by %1. Press Ok to Accept Remote Support without PIN.</source>
        <translation>正在等待 %1 輸入遠端 PIN。按“確定”可在沒有 PIN 的情況下接受遠端支援。</translation>
    </message>
    <message>
        <source>Grant remote control to &apos;%1&apos;?</source>
        <translation>授予“%1”遠端控制權？</translation>
    </message>
    <message>
        <source>You are now doing remote control</source>
        <translation>您正在進行遠端控制</translation>
    </message>
    <message>
        <source>Remote control was terminated</source>
        <translation>遠端控制已終止</translation>
    </message>
    <message>
        <source>Provide remote support to %1</source>
        <translation>為 %1 提供遠端支援</translation>
    </message>
    <message>
        <source>Allow %1 Whiteboard Sharing</source>
        <translation>允許 %1 分享白板</translation>
    </message>
    <message>
        <source>Request presentation?</source>
        <translation>請求簡報？</translation>
    </message>
    <message>
        <source>Take presentation rights?</source>
        <translation>接管簡報權限？</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>檢視簡報(&amp;R)</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>隱藏簡報(&amp;R)</translation>
    </message>
    <message>
        <source>Remote Support</source>
        <translation>遠端支援</translation>
    </message>
    <message>
        <source>Automatic Remote Support</source>
        <translation>自動遠端支援</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Are you sure you want to lock this session?  Anyone that gets disconnected will not be able to re-enter once the session is locked.</source>
        <translation>確定要鎖定此工作階段嗎？工作階段鎖定後，任何中斷連線的人都將無法重新進入。</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>解鎖會議(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>鎖定會議(&amp;L)</translation>
    </message>
</context>
<context>
    <name>RightsWindowHost</name>
    <message>
        <source>Enter Access Code for automatic shared support:
 (Supplied by the person providing you support.)</source>
        <translation>輸入自動分享支援的存取碼：
 （由為您提供支援的人員提供。）</translation>
    </message>
    <message>
        <source>Please select a 4 (or more) digit PIN:
 (Remember to give the PIN to the person providing you
 support to authorize access to your computer.)</source>
        <translation>請選擇一個 4 位（或更多位）的 PIN：
 （請記得將 PIN 告知為您提供
 支援的人員，以授權其存取您的電腦。）</translation>
    </message>
    <message>
        <source>Automatic Remote Support Mode</source>
        <translation>自動遠端支援模式</translation>
    </message>
    <message>
        <source>While in this mode all requests for Remote Support will be automatically accepted. Click below to exit.</source>
        <translation>在此模式下，所有遠端支援請求都將被自動接受。按一下下方可結束。</translation>
    </message>
    <message>
        <source>Exit Automatic Remote Support Mode</source>
        <translation>結束自動遠端支援模式</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>New Meeting</source>
        <translation>新會議</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Access Code will be generated by the server.</source>
        <translation>存取碼將由伺服器產生。</translation>
    </message>
    <message>
        <source>Please enter a session name.</source>
        <translation>請輸入工作階段名稱。</translation>
    </message>
    <message>
        <source>Please provide a dial-in number.</source>
        <translation>請提供撥入號碼。</translation>
    </message>
    <message>
        <source>Please select &quot;Standard&quot;, &quot;Toll Free&quot; or both to &quot;Allow participants to join by telephone&quot;.</source>
        <translation>請為“允許與會者透過電話加入”選擇“標準”、“免費電話”或兩者。</translation>
    </message>
    <message>
        <source>Please select phone or VoIP access for &quot;Dunmere Teleconferencing Services&quot;.</source>
        <translation>請為“Dunmere Teleconferencing Services”選擇電話或 VoIP 接入。</translation>
    </message>
    <message>
        <source>Moderator PIN must be 4 digits long.</source>
        <translation>主持人 PIN 必須為 4 位數字。</translation>
    </message>
</context>
<context>
    <name>SessionClass</name>
    <message>
        <source>Session Information</source>
        <translation>工作階段資訊</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>工作階段名稱</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>存取碼</translation>
    </message>
    <message>
        <source>    Guest Options    </source>
        <translation>    訪客選項    </translation>
    </message>
    <message>
        <source>Allow Guests to See the Participant List</source>
        <translation>允許訪客檢視與會者清單</translation>
    </message>
    <message>
        <source>Allow Guests to Send Public Chat to All Participants</source>
        <translation>允許訪客向所有與會者傳送公開聊天</translation>
    </message>
    <message>
        <source>Allow Guests to Send Private Chat to Other Guests</source>
        <translation>允許訪客向其他訪客傳送私聊</translation>
    </message>
    <message>
        <source>Note: Guests can Always Send Private Chat to All Moderators</source>
        <translation>注意：訪客始終可以向所有主持人傳送私聊</translation>
    </message>
    <message>
        <source>    Voice Teleconferencing Options    </source>
        <translation>    語音電話會議選項    </translation>
    </message>
    <message>
        <source>No Voice Services</source>
        <translation>無語音服務</translation>
    </message>
    <message>
        <source>Dunmere Teleconferencing Services</source>
        <translation>Dunmere Teleconferencing Services</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Telephone</source>
        <translation>允許與會者透過電話加入</translation>
    </message>
    <message>
        <source>4 Digit Number</source>
        <translation>4 位數字號碼</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Toll Free *</source>
        <translation>免費電話 *</translation>
    </message>
    <message>
        <source>* Requires Account Activation</source>
        <translation>* 需要啟用帳戶</translation>
    </message>
    <message>
        <source>Allow Participants to Join by Computer-Phone (VoIP) **</source>
        <translation>允許與會者透過電腦電話 (VoIP) 加入 **</translation>
    </message>
    <message>
        <source>Participants will be able to talk using the TQ5 program or the Dunmere browser plugin.</source>
        <translation>與會者可以使用 TQ5 程式或 Dunmere 瀏覽器外掛通話。</translation>
    </message>
    <message>
        <source>** Requires Premium Account</source>
        <translation>** 需要進階帳戶</translation>
    </message>
    <message>
        <source>Let Guests Know How Many Participants are Present on Entry</source>
        <translation>訪客加入時告知在場的與會者人數</translation>
    </message>
    <message>
        <source>Mute Guests when they Join</source>
        <translation>訪客加入時靜音</translation>
    </message>
    <message>
        <source>Allow Guests to UnMute Themselves</source>
        <translation>允許訪客自行取消靜音</translation>
    </message>
    <message>
        <source>Silence All Chimes and Notifications</source>
        <translation>關閉所有提示音和通知</translation>
    </message>
    <message>
        <source>Disconnect Everyone When the Last Moderator Leaves</source>
        <translation>最後一位主持人離開時中斷所有人</translation>
    </message>
    <message>
        <source>Note: The Session will not Start until a Moderator is Present</source>
        <translation>注意：主持人到場後工作階段才會開始</translation>
    </message>
    <message>
        <source>Use My Own Teleconferencing Service</source>
        <translation>使用我自己的電話會議服務</translation>
    </message>
    <message>
        <source>Dial-In Number</source>
        <translation>撥入號碼</translation>
    </message>
    <message>
        <source>Moderator PIN</source>
        <translation>主持人 PIN</translation>
    </message>
    <message>
        <source>Guest PIN</source>
        <translation>訪客 PIN</translation>
    </message>
</context>
<context>
    <name>SessionListDockWidget</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>確定要刪除 %1 嗎？</translation>
    </message>
    <message>
        <source>Please finish Account Setup to see your Sessions.</source>
        <translation>請完成帳戶設定以檢視您的工作階段。</translation>
    </message>
    <message>
        <source>Please create your first Session.</source>
        <translation>請建立您的第一個工作階段。</translation>
    </message>
</context>
<context>
    <name>SessionTableView</name>
    <message>
        <source>Double-Click to Host the Session,
 Right-Click for more Options
</source>
        <translation>按兩下可發起工作階段，
 按一下滑鼠右鍵可檢視更多選項
</translation>
    </message>
    <message>
        <source>Press Enter to Host the Session,
 Alt-Enter for more Options
</source>
        <translation>按 Enter 可發起工作階段，
 按 Alt+Enter 可檢視更多選項
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>號碼</translation>
    </message>
    <message>
        <source>Host %1 (use VoIP for me)</source>
        <translation>發起 %1（我使用 VoIP）</translation>
    </message>
    <message>
        <source>Host %1 (disable VoIP for me)</source>
        <translation>發起 %1（我停用 VoIP）</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>發起 %1</translation>
    </message>
    <message>
        <source>Edit Details</source>
        <translation>編輯詳細資訊</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>邀請他人</translation>
    </message>
    <message>
        <source>Delete Meeting</source>
        <translation>刪除會議</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>加入 %1</translation>
    </message>
    <message>
        <source>Sort by Name</source>
        <translation>按名稱排序</translation>
    </message>
    <message>
        <source>Sort by Number</source>
        <translation>按號碼排序</translation>
    </message>
    <message>
        <source>Host a Meeting</source>
        <translation>發起會議</translation>
    </message>
    <message>
        <source>Join a Meeting</source>
        <translation>加入會議</translation>
    </message>
    <message>
        <source>Add New Meeting</source>
        <translation>新增新會議</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Do not change the Authentication Server unless directed to by your service provider.</source>
        <translation>除非服務供應商要求，否則請勿變更身分驗證伺服器。</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>帳戶設定</translation>
    </message>
    <message>
        <source>You must validate your account first. Validate now?</source>
        <translation>您必須先驗證您的帳戶。立即驗證？</translation>
    </message>
    <message>
        <source>You must test your network settings first. Test now?</source>
        <translation>您必須先測試網路設定。立即測試？</translation>
    </message>
    <message>
        <source>Replace the stored account with the account configured by the server &apos;%1&apos;?</source>
        <translation>用伺服器“%1”設定的帳戶替換已儲存的帳戶？</translation>
    </message>
    <message>
        <source>Could Not Connect to Server</source>
        <translation>無法連線到伺服器</translation>
    </message>
    <message>
        <source>You may be offline or blocked by a firewall or content filter.</source>
        <translation>您可能處於離線狀態，或被防火牆或內容過濾器阻止。</translation>
    </message>
    <message>
        <source>Invalid User Name or Password</source>
        <translation>使用者名稱或密碼無效</translation>
    </message>
    <message>
        <source>Invalid Credentials. Please enter your User Name and Password again.</source>
        <translation>憑證無效。請重新輸入使用者名稱和密碼。</translation>
    </message>
    <message>
        <source>Your login information was validated</source>
        <translation>您的登入資訊已通過驗證</translation>
    </message>
    <message>
        <source>  *[Installed: %1 %2] </source>
        <translation>  *[已安裝：%1 %2] </translation>
    </message>
    <message>
        <source>Your connection was successful</source>
        <translation>連線成功</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test</source>
        <translation>初始連線測試失敗</translation>
    </message>
    <message>
        <source>Audio Output (%1ms jitter buffer)</source>
        <translation>音訊輸出（%1ms 抖動緩衝）</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>系統資訊</translation>
    </message>
    <message>
        <source>No sound control panel is installed. Install &quot;pavucontrol&quot; to choose and test the sound devices.</source>
        <translation>未安裝聲音控制面板。請安裝“pavucontrol”以選擇和測試聲音裝置。</translation>
    </message>
    <message>
        <source>(%1ms)</source>
        <translation>(%1ms)</translation>
    </message>
    <message>
        <source>Log Details (Restart Required)</source>
        <translation>記錄檔詳細程度（需要重新啟動）</translation>
    </message>
    <message>
        <source>Default Account</source>
        <translation>預設帳戶</translation>
    </message>
    <message>
        <source>Unknown Account</source>
        <translation>未知帳戶</translation>
    </message>
    <message>
        <source>This option allows you to quickly switch between accounts without a password.  <byte value="xd"/>
<byte value="xd"/>
- Do not use on a public computer.  <byte value="xd"/>
- Only use on a private secure computer.  <byte value="xd"/>
- To disable this option, you need to uninstall and reinstall this client software.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>此選項允許您在帳戶之間快速切換，無需密碼。<byte value="xd"/>
<byte value="xd"/>
- 請勿在公共電腦上使用。<byte value="xd"/>
- 僅在安全的私人電腦上使用。<byte value="xd"/>
- 要停用此選項，您需要解除安裝並重新安裝此用戶端軟體。<byte value="xd"/>
<byte value="xd"/>
是否繼續？</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>帳戶 %1</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos; Account Profile?</source>
        <translation>刪除“%1”帳戶設定檔？</translation>
    </message>
    <message>
        <source>Account Profile</source>
        <translation>帳戶設定檔</translation>
    </message>
</context>
<context>
    <name>SetupClass</name>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Do Not Automatically Check for New Releases</source>
        <translation>不自動檢查新版本</translation>
    </message>
    <message>
        <source>Automatically Check for New Stable Releases</source>
        <translation>自動檢查新的穩定版本</translation>
    </message>
    <message>
        <source>Automatically Check for New Development Releases</source>
        <translation>自動檢查新的開發版本</translation>
    </message>
    <message>
        <source>Log Details</source>
        <translation>記錄檔詳細程度</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最少</translation>
    </message>
    <message>
        <source>More</source>
        <translation>較多</translation>
    </message>
    <message>
        <source>Most</source>
        <translation>最多</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Error Reporting</source>
        <translation>錯誤報告</translation>
    </message>
    <message>
        <source>Disable Crash Dump Collection and Watchdog</source>
        <translation>停用當機傾印收集和看門狗</translation>
    </message>
    <message>
        <source>Enable Crash Dump Collection and Watchdog</source>
        <translation>啟用當機傾印收集和看門狗</translation>
    </message>
    <message>
        <source>CallerID Lookup URL</source>
        <translation>來電顯示查詢 URL</translation>
    </message>
    <message>
        <source>Quick Access URL (ALT PAUSE)</source>
        <translation>快速存取 URL (ALT PAUSE)</translation>
    </message>
    <message>
        <source>    Startup Options    </source>
        <translation>    啟動選項    </translation>
    </message>
    <message>
        <source>Start Application Automatically</source>
        <translation>自動啟動應用程式</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>啟動時最小化</translation>
    </message>
    <message>
        <source>    Shutdown Options    </source>
        <translation>    關閉選項    </translation>
    </message>
    <message>
        <source>Exit button Closes TQ5 and its Tray Icon</source>
        <translation>“結束”按鈕關閉 TQ5 及其系統匣圖示</translation>
    </message>
    <message>
        <source>Exit button Hides TQ5</source>
        <translation>“結束”按鈕隱藏 TQ5</translation>
    </message>
    <message>
        <source>Always Ask </source>
        <translation>總是詢問 </translation>
    </message>
    <message>
        <source>    Add Shortcuts ...    </source>
        <translation>    新增捷徑...    </translation>
    </message>
    <message>
        <source>My Desktop</source>
        <translation>我的桌面</translation>
    </message>
    <message>
        <source>My Programs Menu</source>
        <translation>我的程式選單</translation>
    </message>
    <message>
        <source>    Miscellaneous    </source>
        <translation>    其他    </translation>
    </message>
    <message>
        <source>Auto-Share When Hosting</source>
        <translation>發起時自動分享</translation>
    </message>
    <message>
        <source>Screen Capture Delay</source>
        <translation>螢幕截圖延遲</translation>
    </message>
    <message>
        <source>(200ms)</source>
        <translation>(200ms)</translation>
    </message>
    <message>
        <source>Auto-Share Recordings</source>
        <translation>自動分享錄製</translation>
    </message>
    <message>
        <source>Require Encryption</source>
        <translation>要求加密</translation>
    </message>
    <message>
        <source>Show Private Chat With Public Chat</source>
        <translation>將私聊與公開聊天一起顯示</translation>
    </message>
    <message>
        <source>Save Logs to File</source>
        <translation>將記錄檔儲存到檔案</translation>
    </message>
    <message>
        <source>Account Setup</source>
        <translation>帳戶設定</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>設定檔名稱</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Revert Profile</source>
        <translation>還原設定檔</translation>
    </message>
    <message>
        <source>Manage Multiple Login Profiles (Requires Uninstall to Disable)</source>
        <translation>管理多個登入設定檔（需解除安裝才能停用）</translation>
    </message>
    <message>
        <source>    Login Details    </source>
        <translation>    登入詳細資訊    </translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Your User Name might be your Email Address.</source>
        <translation>您的使用者名稱可能是您的電子郵件地址。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Account Type (read only)</source>
        <translation>帳戶類型（唯讀）</translation>
    </message>
    <message>
        <source>No Account</source>
        <translation>無帳戶</translation>
    </message>
    <message>
        <source>Authentication Server</source>
        <translation>身分驗證伺服器</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Clear Account</source>
        <translation>清除帳戶</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓氏</translation>
    </message>
    <message>
        <source>My Display Name</source>
        <translation>我的顯示名稱</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>職務</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Name of This Location or PC</source>
        <translation>此位置或電腦的名稱</translation>
    </message>
    <message>
        <source>Manage Online...</source>
        <translation>線上管理...</translation>
    </message>
    <message>
        <source>Receive InComing Calls at This Location or PC</source>
        <translation>在此位置或電腦上接聽來電</translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation>音訊設定</translation>
    </message>
    <message>
        <source>Recording / Microphone</source>
        <translation>錄音 / 麥克風</translation>
    </message>
    <message>
        <source>Playback / Headphones</source>
        <translation>播放 / 耳機</translation>
    </message>
    <message>
        <source>Playback / Speakers</source>
        <translation>播放 / 揚聲器</translation>
    </message>
    <message>
        <source>Ring On InComing Call</source>
        <translation>來電時響鈴</translation>
    </message>
    <message>
        <source>Ring PC Speaker Too</source>
        <translation>電腦揚聲器也響鈴</translation>
    </message>
    <message>
        <source>(On InComing Cal)</source>
        <translation>（來電時）</translation>
    </message>
    <message>
        <source>    Advanced Features    </source>
        <translation>    進階功能    </translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>SIP TCP 信令</translation>
    </message>
    <message>
        <source>SIP Destination Port</source>
        <translation>SIP 目標埠</translation>
    </message>
    <message>
        <source>5060</source>
        <translation>5060</translation>
    </message>
    <message>
        <source>5090</source>
        <translation>5090</translation>
    </message>
    <message>
        <source>    Buffer Size Real-Time Sliders    </source>
        <translation>    緩衝區大小即時滑桿    </translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Audio Control Panel</source>
        <translation>音訊控制面板</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>系統資訊</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>    Network Proxy Settings    </source>
        <translation>    網路代理設定    </translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation>連線類型</translation>
    </message>
    <message>
        <source>No Proxies</source>
        <translation>無代理</translation>
    </message>
    <message>
        <source>Auto Discover Proxies</source>
        <translation>自動發現代理</translation>
    </message>
    <message>
        <source>Specify Web Proxies</source>
        <translation>指定 Web 代理</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP 代理</translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>HTTPS Proxy</source>
        <translation>HTTPS 代理</translation>
    </message>
    <message>
        <source>    Voice UDP Port Number (Requires Application Restart)    </source>
        <translation>    語音 UDP 埠號（需要重新啟動應用程式）    </translation>
    </message>
    <message>
        <source>Specific</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>Random (Recommended)</source>
        <translation>隨機（建議）</translation>
    </message>
    <message>
        <source>    Internet Information    </source>
        <translation>    網際網路資訊    </translation>
    </message>
    <message>
        <source>Internet Speed</source>
        <translation>網際網路速度</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>56K Dialup Modem</source>
        <translation>56K 撥號數據機</translation>
    </message>
    <message>
        <source>Low Speed DSL/Cable Modem</source>
        <translation>低速 DSL/纜線數據機</translation>
    </message>
    <message>
        <source>High Speed DSL/Cable Modem</source>
        <translation>高速 DSL/纜線數據機</translation>
    </message>
    <message>
        <source>Nearest Location</source>
        <translation>最近的位置</translation>
    </message>
    <message>
        <source>Fail call if specified server is unavailable.</source>
        <translation>如果指定的伺服器不可用，則呼叫失敗。</translation>
    </message>
</context>
<context>
    <name>SharingMenu</name>
    <message>
        <source>Whiteboard Sharing Options</source>
        <translation>白板分享選項</translation>
    </message>
    <message>
        <source>Share Copy of Current Slide</source>
        <translation>分享目前投影片的副本</translation>
    </message>
    <message>
        <source>Share and Present Copy of Slide</source>
        <translation>分享並簡報投影片副本</translation>
    </message>
    <message>
        <source>Change Whiteboard Presenter</source>
        <translation>更換白板簡報者</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Host</source>
        <translation>發起人</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>訪客</translation>
    </message>
</context>
<context>
    <name>SupportDialogHead</name>
    <message>
        <source>Copyright Quillmark. All rights reserved.</source>
        <translation>Copyright Quillmark。保留所有權利。</translation>
    </message>
    <message>
        <source>%1 version %2</source>
        <translation>%1 版本 %2</translation>
    </message>
</context>
<context>
    <name>TextDefaults</name>
    <message>
        <source>Text Defaults</source>
        <translation>文字預設設定</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>字型系列</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Text Style</source>
        <translation>文字樣式</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Strike-through</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>文字編輯器</translation>
    </message>
    <message>
        <source>Tab Spacing</source>
        <translation>定位點間距</translation>
    </message>
</context>
<context>
    <name>Tq4MeetingsMenu</name>
    <message>
        <source>Host a Meeting...</source>
        <translation>主持會議...</translation>
    </message>
    <message>
        <source>Edit Meeting...</source>
        <translation>編輯會議...</translation>
    </message>
    <message>
        <source>My Meetings</source>
        <translation>我的會議</translation>
    </message>
</context>
<context>
    <name>VideoDockWidget</name>
    <message>
        <source>Please finish Account Setup to see How-to Videos.</source>
        <translation>請完成帳戶設定以檢視操作影片。</translation>
    </message>
</context>
<context>
    <name>VoipTunerWindowHost</name>
    <message>
        <source>The sound settings panel (pavucontrol) is not installed. Install it, or use your desktop&apos;s sound settings.</source>
        <translation>未安裝聲音設定面板 (pavucontrol)。請安裝它，或使用桌面環境的聲音設定。</translation>
    </message>
</context>
<context>
    <name>WebViewBridgeObject</name>
    <message>
        <source>Do you want to delete this room?</source>
        <translation>是否刪除此會議室？</translation>
    </message>
</context>
<context>
    <name>WhiteBoardWindow</name>
    <message>
        <source>D&amp;elete</source>
        <translation>刪除(&amp;E)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>&amp;Save Workbook</source>
        <translation>儲存活頁簿(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close Workbook</source>
        <translation>關閉活頁簿(&amp;C)</translation>
    </message>
    <message>
        <source>N&amp;ew Slide</source>
        <translation>新增投影片(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>對齊網格(&amp;S)</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>對齊網格</translation>
    </message>
    <message>
        <source>Rotate &amp;45° Clockwise</source>
        <translation>順時針旋轉 45°(&amp;4)</translation>
    </message>
    <message>
        <source>Rotate 45° degrees</source>
        <translation>旋轉 45°</translation>
    </message>
    <message>
        <source>Rotate 4&amp;5° Counter-Clockwise</source>
        <translation>逆時針旋轉 45°(&amp;5)</translation>
    </message>
    <message>
        <source>Rotate 45° Counter-Clockwise</source>
        <translation>逆時針旋轉 45°</translation>
    </message>
    <message>
        <source>&amp;Canvas Size...</source>
        <translation>畫布大小(&amp;C)...</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontal</source>
        <translation>水平翻轉(&amp;H)</translation>
    </message>
    <message>
        <source>Mirror shape horizontally</source>
        <translation>水平鏡像形狀</translation>
    </message>
    <message>
        <source>Flip &amp;Vertical</source>
        <translation>垂直翻轉(&amp;V)</translation>
    </message>
    <message>
        <source>Mirror shape vertically</source>
        <translation>垂直鏡像形狀</translation>
    </message>
    <message>
        <source>Move to &amp;Front</source>
        <translation>置於頂層(&amp;F)</translation>
    </message>
    <message>
        <source>Bring shape to the front in Z-Order</source>
        <translation>將形狀置於 Z 順序的最前面</translation>
    </message>
    <message>
        <source>Move to &amp;Back</source>
        <translation>置於底層(&amp;B)</translation>
    </message>
    <message>
        <source>Send shape to back in Z-Order</source>
        <translation>將形狀置於 Z 順序的最後面</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom to &amp;Actual Size</source>
        <translation>縮放到實際大小(&amp;A)</translation>
    </message>
    <message>
        <source>Scale 1:1</source>
        <translation>比例 1:1</translation>
    </message>
    <message>
        <source>Cle&amp;ar background</source>
        <translation>清除背景(&amp;A)</translation>
    </message>
    <message>
        <source>Clear background</source>
        <translation>清除背景</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>&amp;Open Workbook...</source>
        <translation>開啟活頁簿(&amp;O)...</translation>
    </message>
    <message>
        <source>Open Workbook</source>
        <translation>開啟活頁簿</translation>
    </message>
    <message>
        <source>Save Workbook &amp;As...</source>
        <translation>活頁簿另存新檔(&amp;A)...</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>剪下(&amp;U)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Paste into &amp;new slide</source>
        <translation>貼上到新投影片(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>全選(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Deselect All</source>
        <translation>全部取消選擇(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Fit To Window</source>
        <translation>適應視窗(&amp;F)</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>顯示網格(&amp;G)</translation>
    </message>
    <message>
        <source>R&amp;esize...</source>
        <translation>調整大小(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>重置(&amp;R)...</translation>
    </message>
    <message>
        <source>Rotate &amp;90° Clockwise</source>
        <translation>順時針旋轉 90°(&amp;9)</translation>
    </message>
    <message>
        <source>Rotate 9&amp;0° Counter-Clockwise</source>
        <translation>逆時針旋轉 90°(&amp;0)</translation>
    </message>
    <message>
        <source>Rotate &amp;180° Clockwise</source>
        <translation>順時針旋轉 180°(&amp;1)</translation>
    </message>
    <message>
        <source>Rotate C&amp;ustom...</source>
        <translation>自訂旋轉(&amp;U)...</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>說明主題(&amp;T)</translation>
    </message>
    <message>
        <source>T&amp;utorials</source>
        <translation>教學(&amp;U)</translation>
    </message>
    <message>
        <source>Rel&amp;ocate Toolbars</source>
        <translation>重新定位工具列(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>關於(&amp;A)...</translation>
    </message>
    <message>
        <source>Fit to &amp;Width</source>
        <translation>適應寬度(&amp;W)</translation>
    </message>
    <message>
        <source>Fit to Width</source>
        <translation>適應寬度</translation>
    </message>
    <message>
        <source>Fit to &amp;Height</source>
        <translation>適應高度(&amp;H)</translation>
    </message>
    <message>
        <source>Fit to Height</source>
        <translation>適應高度</translation>
    </message>
    <message>
        <source>Show &amp;History</source>
        <translation>顯示歷史記錄(&amp;H)</translation>
    </message>
    <message>
        <source>Cl&amp;ose Polygon</source>
        <translation>閉合多邊形(&amp;O)</translation>
    </message>
    <message>
        <source>Show &amp;Bookmarks</source>
        <translation>顯示書籤(&amp;B)</translation>
    </message>
    <message>
        <source>Show Bookmarks</source>
        <translation>顯示書籤</translation>
    </message>
    <message>
        <source>RestoreImageToOriginalSize</source>
        <translation>恢復到原始大小</translation>
    </message>
    <message>
        <source>Restore To Original Size</source>
        <translation>恢復到原始大小</translation>
    </message>
    <message>
        <source>&amp;New Workbook</source>
        <translation>新增活頁簿(&amp;N)</translation>
    </message>
    <message>
        <source>Listen for clients</source>
        <translation>偵聽用戶端</translation>
    </message>
    <message>
        <source>Connect to server</source>
        <translation>連線到伺服器</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>從檔案(&amp;F)...</translation>
    </message>
    <message>
        <source>From &amp;Clipboard</source>
        <translation>從剪貼簿(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Not Scaled</source>
        <translation>不縮放(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Scaled</source>
        <translation>縮放(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;tretched</source>
        <translation>延展(&amp;T)</translation>
    </message>
    <message>
        <source>Cente&amp;red</source>
        <translation>置中(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tiled</source>
        <translation>並排(&amp;T)</translation>
    </message>
    <message>
        <source>Du&amp;plicate Slide</source>
        <translation>複製投影片(&amp;P)</translation>
    </message>
    <message>
        <source>Dele&amp;te Empty Slides</source>
        <translation>刪除空白投影片(&amp;T)</translation>
    </message>
    <message>
        <source>Pause Session</source>
        <translation>暫停工作階段</translation>
    </message>
    <message>
        <source>Hide Connect Menu</source>
        <translation>隱藏“連線”選單</translation>
    </message>
    <message>
        <source>&amp;Bring Forward</source>
        <translation>上移一層(&amp;B)</translation>
    </message>
    <message>
        <source>Bring shape forward in the Z-Order</source>
        <translation>將形狀在 Z 順序中上移一層</translation>
    </message>
    <message>
        <source>&amp;Send Backward</source>
        <translation>下移一層(&amp;S)</translation>
    </message>
    <message>
        <source>Send shape backward in the Z-Order</source>
        <translation>將形狀在 Z 順序中下移一層</translation>
    </message>
    <message>
        <source>Cle&amp;ar Slide</source>
        <translation>清除投影片(&amp;A)</translation>
    </message>
    <message>
        <source>Clear Slide</source>
        <translation>清除投影片</translation>
    </message>
    <message>
        <source>&amp;Start Sharing Board</source>
        <translation>開始分享白板(&amp;S)</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>繼續工作階段</translation>
    </message>
    <message>
        <source>&amp;Pointer</source>
        <translation>指標(&amp;P)</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>swapColors</source>
        <translation>交換顏色</translation>
    </message>
    <message>
        <source>Swap Colors</source>
        <translation>交換顏色</translation>
    </message>
    <message>
        <source>defaultColors</source>
        <translation>預設顏色</translation>
    </message>
    <message>
        <source>Reset to Default Colors</source>
        <translation>重置為預設顏色</translation>
    </message>
    <message>
        <source>Promote to Presenter</source>
        <translation>提升為簡報者</translation>
    </message>
    <message>
        <source>S&amp;top Sharing Board</source>
        <translation>停止分享白板(&amp;T)</translation>
    </message>
    <message>
        <source>Stop Sharing Board</source>
        <translation>停止分享白板</translation>
    </message>
    <message>
        <source>Take Presentation</source>
        <translation>接管簡報</translation>
    </message>
    <message>
        <source>Make Me Moderator</source>
        <translation>將我設為主持人</translation>
    </message>
    <message>
        <source>Make Me Presenter</source>
        <translation>將我設為簡報者</translation>
    </message>
    <message>
        <source>Lose connection</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Pause Presentation (debug)</source>
        <translation>暫停簡報（除錯）</translation>
    </message>
    <message>
        <source>Save Slide As &amp;Image</source>
        <translation>將投影片另存新檔影像(&amp;I)</translation>
    </message>
    <message>
        <source>Save Slide As Image</source>
        <translation>將投影片另存新檔影像</translation>
    </message>
    <message>
        <source>New BPMN Slide</source>
        <translation>新增 BPMN 投影片</translation>
    </message>
    <message>
        <source>&amp;Print Workbook...</source>
        <translation>列印活頁簿(&amp;P)...</translation>
    </message>
    <message>
        <source>Print Workbook</source>
        <translation>列印活頁簿</translation>
    </message>
    <message>
        <source>Add Unknown Command</source>
        <translation>新增未知命令</translation>
    </message>
    <message>
        <source>Allow Student Pointers</source>
        <translation>允許學生指標</translation>
    </message>
    <message>
        <source>Allow Students to use pointers</source>
        <translation>允許學生使用指標</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>Add Movie Shape</source>
        <translation>新增影片形狀</translation>
    </message>
    <message>
        <source>Duplicate Shared Slide for Guests</source>
        <translation>為訪客複製分享的投影片</translation>
    </message>
    <message>
        <source>New Snapshot from Slide</source>
        <translation>從投影片新增快照</translation>
    </message>
    <message>
        <source>Compress Workbook</source>
        <translation>壓縮活頁簿</translation>
    </message>
    <message>
        <source>Compress And Save Workbook...</source>
        <translation>壓縮並儲存活頁簿...</translation>
    </message>
    <message>
        <source>Configure Text Defaults...</source>
        <translation>設定文字預設設定...</translation>
    </message>
    <message>
        <source>Open from Cloud</source>
        <translation>從雲端開啟</translation>
    </message>
    <message>
        <source>Upload Workbook to Cloud</source>
        <translation>將活頁簿上傳到雲端</translation>
    </message>
    <message>
        <source>Reload Slide</source>
        <translation>重新載入投影片</translation>
    </message>
    <message>
        <source>From URL...</source>
        <translation>從 URL...</translation>
    </message>
    <message>
        <source>Test Cloud Access</source>
        <translation>測試雲端存取</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>書籤</translation>
    </message>
    <message>
        <source>Add bookmark (Ctrl+K)</source>
        <translation>新增書籤 (Ctrl+K)</translation>
    </message>
    <message>
        <source>Remove bookmark</source>
        <translation>刪除書籤</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>工作階段</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>背景(&amp;B)</translation>
    </message>
    <message>
        <source>From Library</source>
        <translation>從資源庫</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
</context>
<context>
    <name>WizardHostSession</name>
    <message>
        <source>Host A Session Wizard</source>
        <translation>發起工作階段精靈</translation>
    </message>
    <message>
        <source>Host Now</source>
        <translation>立即發起</translation>
    </message>
</context>
<context>
    <name>WizardHostSessionPage1</name>
    <message>
        <source>Available Meetings:</source>
        <translation>可用會議：</translation>
    </message>
    <message>
        <source>Access Code:</source>
        <translation>存取碼：</translation>
    </message>
    <message>
        <source>Dial using VoIP:</source>
        <translation>使用 VoIP 撥號：</translation>
    </message>
    <message>
        <source>Start sharing immediately:</source>
        <translation>立即開始分享：</translation>
    </message>
    <message>
        <source>Guests will see participant list:</source>
        <translation>訪客可檢視與會者清單：</translation>
    </message>
    <message>
        <source>Guests can public chat:</source>
        <translation>訪客可公開聊天：</translation>
    </message>
    <message>
        <source>Guest-to-Guest private chat:</source>
        <translation>訪客之間私聊：</translation>
    </message>
    <message>
        <source>Mute Guests when they Join:</source>
        <translation>訪客加入時靜音：</translation>
    </message>
    <message>
        <source>Guests can UnMute themselves:</source>
        <translation>訪客可自行取消靜音：</translation>
    </message>
    <message>
        <source>Voice dial-in number:</source>
        <translation>語音撥入號碼：</translation>
    </message>
    <message>
        <source>Moderator access code:</source>
        <translation>主持人存取碼：</translation>
    </message>
    <message>
        <source>Guest access code:</source>
        <translation>訪客存取碼：</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選擇...</translation>
    </message>
    <message>
        <source>Host A Meeting</source>
        <translation>發起會議</translation>
    </message>
    <message>
        <source>Selected Planned Session or Create New Meeting</source>
        <translation>選擇已排定的工作階段或建立新會議</translation>
    </message>
    <message>
        <source>%1 with PIN %2</source>
        <translation>%1（PIN %2）</translation>
    </message>
    <message>
        <source>  (VoIP not available)</source>
        <translation>  （VoIP 不可用）</translation>
    </message>
    <message>
        <source>Create Meeting</source>
        <translation>建立會議</translation>
    </message>
    <message>
        <source>Edit Meeting</source>
        <translation>編輯會議</translation>
    </message>
    <message>
        <source>Please create a new session first</source>
        <translation>請先建立新工作階段</translation>
    </message>
</context>
<context>
    <name>WizardInvite</name>
    <message>
        <source>Invite Wizard</source>
        <translation>邀請精靈</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>For voice teleconferencing, please dial &lt;b&gt;%1&lt;/b&gt; and enter PIN: &lt;b&gt;%2&lt;/b&gt;</source>
        <translation>如需語音電話會議，請撥打 &lt;b&gt;%1&lt;/b&gt; 並輸入 PIN：&lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteEMail</name>
    <message>
        <source>Invite Others By Email</source>
        <translation>透過電子郵件邀請他人</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>請按照以下說明操作</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>請按照以下說明邀請他人參加工作階段 %1</translation>
    </message>
    <message>
        <source>Please enter the guest email addresses (separated by commas) and click &lt;b&gt;Send Email&lt;/b&gt;</source>
        <translation>請輸入訪客的電子郵件地址（以逗號分隔），然後按一下&lt;b&gt;傳送電子郵件&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>傳送電子郵件</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>提示訪客輸入姓名和電子郵件</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>提供遠端支援</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>使用電話會議</translation>
    </message>
    <message>
        <source>guest@example.com</source>
        <translation>guest@example.com</translation>
    </message>
    <message>
        <source>Please enter one or more e-mail addresses separated by a comma</source>
        <translation>請輸入一個或多個以逗號分隔的電子郵件地址</translation>
    </message>
    <message>
        <source>Please fix the invalid email address in the list</source>
        <translation>請修正清單中無效的電子郵件地址</translation>
    </message>
    <message>
        <source>Sending the email invitation...</source>
        <translation>正在傳送電子郵件邀請...</translation>
    </message>
    <message>
        <source>The email invitation could not be sent. Please try again.</source>
        <translation>無法傳送電子郵件邀請。請重試。</translation>
    </message>
    <message>
        <source>Email invitation was sent</source>
        <translation>電子郵件邀請已傳送</translation>
    </message>
    <message>
        <source>Error:  Please send email first or cancel</source>
        <translation>錯誤：請先發送電子郵件或取消</translation>
    </message>
</context>
<context>
    <name>WizardInviteIM</name>
    <message>
        <source>Invite Others By Instant Messenger</source>
        <translation>透過即時通訊邀請他人</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>請按照以下說明操作</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>請按照以下說明邀請他人參加工作階段 %1</translation>
    </message>
    <message>
        <source>Open your Instant Messenger and PASTE the &lt;b&gt;Invite Message&lt;/b&gt; from your clipboard.</source>
        <translation>開啟您的即時通訊軟體，然後貼上剪貼簿中的&lt;b&gt;邀請訊息&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>Prompt guest for name and email</source>
        <translation>提示訪客輸入姓名和電子郵件</translation>
    </message>
    <message>
        <source>Provide remote support</source>
        <translation>提供遠端支援</translation>
    </message>
    <message>
        <source>Use teleconferencing</source>
        <translation>使用電話會議</translation>
    </message>
    <message>
        <source>Please join me at %1%2</source>
        <translation>請在 %1%2 加入我</translation>
    </message>
    <message>
        <source>&lt;b&gt;Invite Message&lt;/b&gt; is already in your clipboard:&lt;br /&gt;%1</source>
        <translation>&lt;b&gt;邀請訊息&lt;/b&gt;已在您的剪貼簿中：&lt;br /&gt;%1</translation>
    </message>
</context>
<context>
    <name>WizardInvitePhone</name>
    <message>
        <source>Invite Others By Telephone</source>
        <translation>透過電話邀請他人</translation>
    </message>
    <message>
        <source>Please follow these Instructions</source>
        <translation>請按照以下說明操作</translation>
    </message>
    <message>
        <source>Please follow these Instructions to Invite Others to the Session %1</source>
        <translation>請按照以下說明邀請他人參加工作階段 %1</translation>
    </message>
    <message>
        <source>Please ask your guests to:&lt;ol&gt;&lt;li&gt;&lt;p&gt;Open their web browser and go to &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on &quot;Join a Meeting&quot;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter the Access Code: &lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Enter their Name as they would like it to show in the Participant List and Email Address&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Check &quot;Remember Me&quot; if they want to avoid retyping this information in future&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;Now Click on the &quot;Join&quot; or &quot;Get Remote Support&quot; button to connect to your Session&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</source>
        <translation>請讓您的訪客：&lt;ol&gt;&lt;li&gt;&lt;p&gt;開啟 Web 瀏覽器並前往 &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;按一下“Join a Meeting”&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;輸入存取碼：&lt;b&gt;%2&lt;/b&gt;&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;輸入希望在與會者清單中顯示的姓名以及電子郵件地址&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;如果以後不想再次輸入這些資訊，請勾選“Remember Me”&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;按一下“Join”或“Get Remote Support”按鈕連線到您的工作階段&lt;/p&gt;&lt;/li&gt;%3&lt;/ol&gt;</translation>
    </message>
</context>
<context>
    <name>WizardInviteSelect</name>
    <message>
        <source>Select...</source>
        <translation>選擇...</translation>
    </message>
    <message>
        <source>Invite Others</source>
        <translation>邀請他人</translation>
    </message>
    <message>
        <source>How would You like to Invite Others</source>
        <translation>您希望如何邀請他人</translation>
    </message>
    <message>
        <source>How would You like to Invite Others to the Session %1</source>
        <translation>您希望如何邀請他人參加工作階段 %1</translation>
    </message>
    <message>
        <source>Available Sessions:</source>
        <translation>可用工作階段：</translation>
    </message>
    <message>
        <source>Invite Someone over the &amp;Telephone</source>
        <translation>透過電話邀請(&amp;T)</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Instant Messenger</source>
        <translation>透過即時通訊邀請(&amp;I)</translation>
    </message>
    <message>
        <source>Invite Someone by &amp;Email</source>
        <translation>透過電子郵件邀請(&amp;E)</translation>
    </message>
</context>
<context>
    <name>Xps</name>
    <message>
        <source>The web server %1 is reached over plain http: your password and location key travel unencrypted. Use an https address for the web server.</source>
        <translation>Web 伺服器 %1 透過明文 http 存取：您的密碼和位置金鑰將以未加密方式傳輸。請為 Web 伺服器使用 https 地址。</translation>
    </message>
    <message>
        <source>Failed Initial Connectivity Test to Server %1.</source>
        <translation>與伺服器 %1 的初始連線測試失敗。</translation>
    </message>
    <message>
        <source>Your account is not active.</source>
        <translation>您的帳戶未啟用。</translation>
    </message>
    <message>
        <source>Please click OK to open a browser to:</source>
        <translation>按一下“確定”在瀏覽器中開啟：</translation>
    </message>
    <message>
        <source>No Data Servers Available</source>
        <translation>沒有可用的資料伺服器</translation>
    </message>
    <message>
        <source>Could Not Connect to the Web Server</source>
        <translation>無法連線到 Web 伺服器</translation>
    </message>
    <message>
        <source>Unknown Server Response (%1).  Please try again.</source>
        <translation>未知的伺服器回應 (%1)。請重試。</translation>
    </message>
    <message>
        <source>Invalid or empty file cannot be uploaded: &apos;%1&apos;</source>
        <translation>無法上傳無效或空檔案：“%1”</translation>
    </message>
</context>
<context>
    <name>addRoom</name>
    <message>
        <source>Add New Room</source>
        <translation>新增新會議室</translation>
    </message>
    <message>
        <source>Enter New Room Name</source>
        <translation>輸入新會議室名稱</translation>
    </message>
    <message>
        <source>You are now being directed to the Room Info page where you can adjust the settings for your room.</source>
        <translation>現在將前往會議室資訊頁面，您可以在其中調整會議室的設定。</translation>
    </message>
</context>
<context>
    <name>sipx</name>
    <message>
        <source>Failed to create voice stack %1</source>
        <translation>建立語音通訊協定堆疊 %1 失敗</translation>
    </message>
    <message>
        <source>Error creating transport %1</source>
        <translation>建立傳輸 %1 時出錯</translation>
    </message>
    <message>
        <source>Error starting voice stack %1</source>
        <translation>啟動語音通訊協定堆疊 %1 時出錯</translation>
    </message>
    <message>
        <source>Could not detect a sound output device.  Please connect a speaker or headset and try again.</source>
        <translation>無法檢測到聲音輸出裝置。請連線揚聲器或耳機，然後重試。</translation>
    </message>
    <message>
        <source>There was an error connecting to the voice server: %1</source>
        <translation>連線到語音伺服器時出錯：%1</translation>
    </message>
    <message>
        <source>The sound device could not be switched: the sound system does not answer. The call keeps its devices until it does.</source>
        <translation>無法切換聲音裝置：聲音系統沒有回應。在其回應之前，通話將繼續使用原來的裝置。</translation>
    </message>
</context>
<context>
    <name>tq4</name>
    <message>
        <source>Error Loading Locale</source>
        <translation>載入語言出錯</translation>
    </message>
    <message>
        <source>Could not load the language file.
Please make sure the lang_*.qm is in the correct folder.</source>
        <translation>無法載入語言檔案。
請確保 lang_*.qm 位於正確的資料夾中。</translation>
    </message>
    <message>
        <source>TQ%1 on %2</source>
        <translation>%2 上的 TQ%1</translation>
    </message>
    <message>
        <source>Running as Administrator</source>
        <translation>正在以管理員身分執行</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>以管理員身分執行</translation>
    </message>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>中斷通話並關閉應用程式？</translation>
    </message>
    <message>
        <source>Annotate Menu</source>
        <translation>註解選單</translation>
    </message>
    <message>
        <source>Shared Whiteboard</source>
        <translation>分享白板</translation>
    </message>
    <message>
        <source>Desktop Annotations</source>
        <translation>桌面註解</translation>
    </message>
    <message>
        <source>Could not start/stop the recording.<byte value="xd"/>
Information Code: The operation timed out.</source>
        <translation>無法開始/停止錄製。<byte value="xd"/>
資訊代碼：操作逾時。</translation>
    </message>
    <message>
        <source>Error loading font </source>
        <translation>載入字型出錯 </translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>歡迎螢幕</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Loaded</source>
        <translation>簡報者模組已載入(&amp;M)</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>載入簡報者模組(&amp;M)</translation>
    </message>
    <message>
        <source>Presenter &amp;Module Unavailable</source>
        <translation>簡報者模組不可用(&amp;M)</translation>
    </message>
    <message>
        <source>Do you want to hang up the current call to dial another call?</source>
        <translation>是否掛斷目前通話以撥打另一個電話？</translation>
    </message>
    <message>
        <source>voicemail</source>
        <translation>語音郵件</translation>
    </message>
    <message>
        <source>voicemails</source>
        <translation>語音郵件</translation>
    </message>
    <message>
        <source>Add &amp;New Meeting</source>
        <translation>新增新會議(&amp;N)</translation>
    </message>
    <message>
        <source>H&amp;ost a Meeting</source>
        <translation>發起會議(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Join a Meeting</source>
        <translation>加入會議(&amp;J)</translation>
    </message>
    <message>
        <source>Account Settings</source>
        <translation>帳戶設定</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Audio Tuning &amp;Wizard</source>
        <translation>音訊調節精靈(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Invite Others</source>
        <translation>邀請他人(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Lock Meeting</source>
        <translation>鎖定會議(&amp;L)</translation>
    </message>
    <message>
        <source>Un&amp;lock Meeting</source>
        <translation>解鎖會議(&amp;L)</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Raise &amp;Hand</source>
        <translation>舉手(&amp;H)</translation>
    </message>
    <message>
        <source>Lower &amp;Hand</source>
        <translation>放下手(&amp;H)</translation>
    </message>
    <message>
        <source>Mute My &amp;Mic</source>
        <translation>將我的麥克風靜音(&amp;M)</translation>
    </message>
    <message>
        <source>Unmute My &amp;Mic</source>
        <translation>取消我的麥克風靜音(&amp;M)</translation>
    </message>
    <message>
        <source>Mute E&amp;veryone</source>
        <translation>全體靜音(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Unmute Everyone</source>
        <translation>取消全體靜音(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>中斷連線(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disconnect Myself</source>
        <translation>中斷我的連線(&amp;D)</translation>
    </message>
    <message>
        <source>Disconnect &amp;Everyone</source>
        <translation>中斷所有人(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit Application</source>
        <translation>結束應用程式(&amp;X)</translation>
    </message>
    <message>
        <source>View P&amp;resentation</source>
        <translation>檢視簡報(&amp;R)</translation>
    </message>
    <message>
        <source>Hide P&amp;resentation</source>
        <translation>隱藏簡報(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Start Presenting</source>
        <translation>開始簡報(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Stop Presenting</source>
        <translation>停止簡報(&amp;S)</translation>
    </message>
    <message>
        <source>Presentation Set&amp;tings</source>
        <translation>簡報設定(&amp;T)</translation>
    </message>
    <message>
        <source>Pause &amp;Presentation</source>
        <translation>暫停簡報(&amp;P)</translation>
    </message>
    <message>
        <source>Resume &amp;Presentation</source>
        <translation>繼續簡報(&amp;P)</translation>
    </message>
    <message>
        <source>Disconnect from the Test My Setup playback?</source>
        <translation>中斷“測試我的設定”的播放？</translation>
    </message>
    <message>
        <source>Enter PIN for Remote Support:</source>
        <translation>輸入遠端支援的 PIN：</translation>
    </message>
    <message>
        <source>Allow %1 to take remote control of your system?</source>
        <translation>允許 %1 遠端控制您的系統嗎？</translation>
    </message>
    <message>
        <source>My Number: %1</source>
        <translation>我的號碼：%1</translation>
    </message>
    <message>
        <source>You are already logged in at:</source>
        <translation>您已在以下位置登入：</translation>
    </message>
    <message>
        <source>Log in from this location instead?</source>
        <translation>改為從此位置登入？</translation>
    </message>
    <message>
        <source>tq5 could not connect to the server.

You may be offline or blocked by a firewall or content filter.</source>
        <translation>tq5 無法連線到伺服器。

您可能處於離線狀態，或被防火牆或內容過濾器阻止。</translation>
    </message>
    <message>
        <source>Do you want to attempt to connect to the server again or enter offline mode?</source>
        <translation>是否嘗試再次連線到伺服器，還是進入離線模式？</translation>
    </message>
    <message>
        <source>Stay Offline</source>
        <translation>保持離線</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>上線</translation>
    </message>
    <message>
        <source> (Offline Mode)</source>
        <translation> （離線模式）</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>管理帳戶設定檔</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>正在中斷連線</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷</translation>
    </message>
    <message>
        <source>Your Call is Disconnected</source>
        <translation>您的通話已中斷</translation>
    </message>
    <message>
        <source>A Data Session has been added to your Phone Call</source>
        <translation>已向您的電話通話新增資料工作階段</translation>
    </message>
    <message>
        <source>You are now Connected to your Data Session</source>
        <translation>您現在已連線到資料工作階段</translation>
    </message>
    <message>
        <source>A Data Session has been removed from your Phone Call</source>
        <translation>已從您的電話通話中移除資料工作階段</translation>
    </message>
    <message>
        <source>A Phone Call has been added to your Data Session</source>
        <translation>已向您的資料工作階段新增電話通話</translation>
    </message>
    <message>
        <source>You are now Connected to your Phone Call</source>
        <translation>您現在已連線到電話通話</translation>
    </message>
    <message>
        <source>A Phone Call has been removed from your Data Session</source>
        <translation>已從您的資料工作階段中移除電話通話</translation>
    </message>
    <message>
        <source>Call From: %1</source>
        <translation>來電：%1</translation>
    </message>
    <message>
        <source>Meeting: %1</source>
        <translation>會議：%1</translation>
    </message>
    <message>
        <source>Redialing into the room to remain in Auto Support Mode.</source>
        <translation>正在重新撥入會議室以保持自動支援模式。</translation>
    </message>
    <message>
        <source> (idle)</source>
        <translation> （空閒）</translation>
    </message>
    <message>
        <source>Duration: %1 (%2)</source>
        <translation>時長：%1 (%2)</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>current time ; call info</comment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <comment>call duration ; call info</comment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <comment>current time ; user name ; call info</comment>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>Recording In Progress</source>
        <translation>正在錄製</translation>
    </message>
    <message>
        <source>Recording Stopped</source>
        <translation>錄製已停止</translation>
    </message>
    <message>
        <source>Playback Started</source>
        <translation>播放已開始</translation>
    </message>
    <message>
        <source>Playback Stopped</source>
        <translation>播放已停止</translation>
    </message>
    <message>
        <source>There was an error processing data from the server. Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; for assistance.</source>
        <translation>處理來自伺服器的資料時出錯。請&lt;a href=&quot;%1&quot;&gt;按一下此處&lt;/a&gt;取得說明。</translation>
    </message>
    <message>
        <source>Corrupt tile detected.  Please update your client to the latest version to avoid problems viewing the remote image.</source>
        <translation>檢測到損壞的圖塊。請將用戶端更新到最新版本，以免檢視遠端影像時出現問題。</translation>
    </message>
    <message>
        <source>Your Presenter Module Driver requires a REBOOT before you can share your desktop or applications.</source>
        <translation>簡報者模組驅動程式需要重新啟動電腦，然後才能分享桌面或應用程式。</translation>
    </message>
    <message>
        <source>You were disconnected by a moderator</source>
        <translation>您已被主持人中斷連線</translation>
    </message>
    <message>
        <source>The meeting was ended by a moderator</source>
        <translation>會議已被主持人結束</translation>
    </message>
    <message>
        <source>Your remote support request was declined.</source>
        <translation>您的遠端支援請求被拒絕。</translation>
    </message>
    <message>
        <source>PIN=%1</source>
        <translation>PIN=%1</translation>
    </message>
    <message>
        <source>InComing Call</source>
        <translation>來電</translation>
    </message>
    <message>
        <source>from</source>
        <translation>來自</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>來電顯示</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙</translation>
    </message>
    <message>
        <source>Voice features disabled because UDP Traffic appears to be blocked.</source>
        <translation>由於 UDP 流量似乎被阻止，語音功能已停用。</translation>
    </message>
    <message>
        <source>You are experiencing a problem with your audio subsystem and may require that you restart your computer.</source>
        <translation>您的音訊子系統出現問題，可能需要重新啟動電腦。</translation>
    </message>
    <message>
        <source>%1 new and %2 old %3</source>
        <translation>%3：%1 條新的，%2 條舊的</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 條新%2</translation>
    </message>
    <message>
        <source>Press to Dial</source>
        <translation>按下以撥號</translation>
    </message>
    <message>
        <source>Network cable unplugged</source>
        <translation>網路線已拔除</translation>
    </message>
    <message>
        <source>Disable &amp;VoIP</source>
        <translation>停用 VoIP(&amp;V)</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>啟用 VoIP(&amp;V)</translation>
    </message>
    <message>
        <source>The call could not be transferred to %1.</source>
        <translation>無法將通話轉接到 %1。</translation>
    </message>
    <message>
        <source>&amp;Volume Control</source>
        <translation>音量控制(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation>麥克風(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Speakers</source>
        <translation>揚聲器(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Mute All Participants</source>
        <translation>將所有與會者靜音(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Unmute All Participants</source>
        <translation>取消所有與會者的靜音(&amp;U)</translation>
    </message>
    <message>
        <source>Mute Menu</source>
        <translation>靜音選單</translation>
    </message>
    <message>
        <source>Disconnect Menu</source>
        <translation>中斷連線選單</translation>
    </message>
    <message>
        <source>Presentation Menu</source>
        <translation>簡報選單</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Open Recording Dialog...</source>
        <translation>開啟錄製對話方塊...</translation>
    </message>
    <message>
        <source>Manage My Recordings Online...</source>
        <translation>線上管理我的錄製...</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>錄製選單</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>發起人</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>訪客</translation>
    </message>
    <message>
        <source>Moderator</source>
        <translation>主持人</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>正在簡報</translation>
    </message>
    <message>
        <source>Supported</source>
        <translation>被支援</translation>
    </message>
    <message>
        <source>Supporting</source>
        <translation>正在支援</translation>
    </message>
    <message>
        <source>Playback Recording</source>
        <translation>播放錄製內容</translation>
    </message>
    <message>
        <source>Please enter the 8 digit Playback number:</source>
        <translation>請輸入 8 位數播放號碼：</translation>
    </message>
    <message>
        <source>Rejoin Meeting</source>
        <translation>重新加入會議</translation>
    </message>
    <message>
        <source>The connection to meeting %1 was lost.</source>
        <translation>與會議 %1 的連線已中斷。</translation>
    </message>
    <message>
        <source>&amp;Rejoin</source>
        <translation>重新加入(&amp;R)</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>連線已中斷</translation>
    </message>
    <message>
        <source>The connection to the meeting was lost.</source>
        <translation>與會議的連線已中斷。</translation>
    </message>
    <message numerus="yes">
        <source>The meeting could not be rejoined after %n tries.</source>
        <translation>
            <numerusform>嘗試 %n 次後仍無法重新加入會議。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tq4Class</name>
    <message>
        <source>&amp;Preferences</source>
        <translation>偏好設定(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Show &amp;Logs</source>
        <translation>顯示記錄檔(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Call</source>
        <translation>通話(&amp;C)</translation>
    </message>
    <message>
        <source>Show Participant List</source>
        <translation>顯示與會者清單</translation>
    </message>
    <message>
        <source>Show Hand Raise List</source>
        <translation>顯示舉手清單</translation>
    </message>
    <message>
        <source>&amp;Text Chat</source>
        <translation>文字聊天(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Share</source>
        <translation>分享(&amp;S)</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>檢查新版本(&amp;N)</translation>
    </message>
    <message>
        <source>Remote &amp;Control</source>
        <translation>遠端控制(&amp;C)</translation>
    </message>
    <message>
        <source>Voicemail</source>
        <translation>語音郵件</translation>
    </message>
    <message>
        <source>Click to Lock Session</source>
        <translation>按一下以鎖定工作階段</translation>
    </message>
    <message>
        <source>Show Remote View</source>
        <translation>顯示遠端檢視</translation>
    </message>
    <message>
        <source>Click to Raise Your Hand</source>
        <translation>按一下以舉手</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>結束工作階段</translation>
    </message>
    <message>
        <source>Pause Sharing</source>
        <translation>暫停分享</translation>
    </message>
    <message>
        <source>Dock Left</source>
        <translation>停靠在左側</translation>
    </message>
    <message>
        <source>Dock Right</source>
        <translation>停靠在右側</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>浮動視窗</translation>
    </message>
    <message>
        <source>Floating Window On Top</source>
        <translation>置頂浮動視窗</translation>
    </message>
    <message>
        <source>Test Q</source>
        <translation>Test Q</translation>
    </message>
    <message>
        <source>No Queue Memberships</source>
        <translation>無佇列成員資格</translation>
    </message>
    <message>
        <source>&amp;Login</source>
        <translation>登入(&amp;L)</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀請</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>註解</translation>
    </message>
    <message>
        <source>System &amp;Information</source>
        <translation>系統資訊(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>支援(&amp;S)</translation>
    </message>
    <message>
        <source>Speaker Phone</source>
        <translation>擴音電話</translation>
    </message>
    <message>
        <source>Load Presenter &amp;Module</source>
        <translation>載入簡報者模組(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;SIP</source>
        <translation>SIP(&amp;S)</translation>
    </message>
    <message>
        <source>Enable &amp;VoIP</source>
        <translation>啟用 VoIP(&amp;V)</translation>
    </message>
    <message>
        <source>Audio Tuning Wizard</source>
        <translation>音訊調節精靈</translation>
    </message>
    <message>
        <source>Call Info</source>
        <translation>通話資訊</translation>
    </message>
    <message>
        <source>What&apos;s New...</source>
        <translation>新功能...</translation>
    </message>
    <message>
        <source>Upload Logs to Support Team</source>
        <translation>將記錄檔上傳給支援團隊</translation>
    </message>
    <message>
        <source>Upload Screen Shot to Support Team</source>
        <translation>將螢幕截圖上傳給支援團隊</translation>
    </message>
    <message>
        <source>What Am I Sending</source>
        <translation>我正在傳送的內容</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Viewer Scaling</source>
        <translation>檢視器縮放</translation>
    </message>
    <message>
        <source>Create Shortcut</source>
        <translation>建立捷徑</translation>
    </message>
    <message>
        <source>Run as Administrator</source>
        <translation>以管理員身分執行</translation>
    </message>
    <message>
        <source>język polski</source>
        <translation>język polski</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>New Translation</source>
        <translation>新翻譯</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manage Account Profiles</source>
        <translation>管理帳戶設定檔</translation>
    </message>
    <message>
        <source>SIP TCP Signalling</source>
        <translation>SIP TCP 信令</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>啟動畫面</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>sdg</source>
        <translation>sdg</translation>
    </message>
    <message>
        <source>Leave Meeting</source>
        <translation>離開會議</translation>
    </message>
    <message>
        <source>Manage Moderators</source>
        <translation>管理主持人</translation>
    </message>
    <message>
        <source>Set Automatic Remote Support</source>
        <translation>設定自動遠端支援</translation>
    </message>
    <message>
        <source>Clear Web Cache</source>
        <translation>清除 Web 快取</translation>
    </message>
    <message>
        <source>Go Online</source>
        <translation>上線</translation>
    </message>
    <message>
        <source>Login...</source>
        <translation>登入...</translation>
    </message>
    <message>
        <source>Meeting Feedback</source>
        <translation>會議意見回饋</translation>
    </message>
    <message>
        <source>Use Web Whiteboard</source>
        <translation>使用 Web 白板</translation>
    </message>
    <message>
        <source>Reload Web Whiteboard</source>
        <translation>重新載入 Web 白板</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Developer Function</source>
        <translation>開發者功能</translation>
    </message>
    <message>
        <source>Play Recording...</source>
        <translation>播放錄製...</translation>
    </message>
    <message>
        <source>Live Support</source>
        <translation>線上支援</translation>
    </message>
    <message>
        <source>2 abc</source>
        <translation>2 abc</translation>
    </message>
    <message>
        <source>3 def</source>
        <translation>3 def</translation>
    </message>
    <message>
        <source>4 ghi</source>
        <translation>4 ghi</translation>
    </message>
    <message>
        <source>5 jkl</source>
        <translation>5 jkl</translation>
    </message>
    <message>
        <source>6 mno</source>
        <translation>6 mno</translation>
    </message>
    <message>
        <source>7 pqrs</source>
        <translation>7 pqrs</translation>
    </message>
    <message>
        <source>8 tuv</source>
        <translation>8 tuv</translation>
    </message>
    <message>
        <source>9 wxyz</source>
        <translation>9 wxyz</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>TQ4</source>
        <translation>TQ4</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>TqPhone</source>
        <translation>TqPhone</translation>
    </message>
    <message>
        <source>Dial Number</source>
        <translation>撥打號碼</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>號碼</translation>
    </message>
    <message>
        <source>Enter Access Code or Voice Number Here</source>
        <translation>在此輸入存取碼或語音號碼</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>掛斷</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>撥號</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>接聽</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消靜音</translation>
    </message>
    <message>
        <source>My Recordings</source>
        <translation>我的錄製</translation>
    </message>
    <message>
        <source>How-to Videos</source>
        <translation>操作影片</translation>
    </message>
    <message>
        <source>My Sessions</source>
        <translation>我的工作階段</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>與會者清單</translation>
    </message>
    <message>
        <source>Click on a name to provide remote control, co-presenter or remote support functionality.</source>
        <translation>按一下某個名稱可提供遠端控制、共同簡報者或遠端支援功能。</translation>
    </message>
    <message>
        <source>Hand Raise</source>
        <translation>舉手</translation>
    </message>
    <message>
        <source>Auto Accept</source>
        <translation>自動接受</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Select the person you want to chat to</source>
        <translation>選擇您要與之聊天的人</translation>
    </message>
    <message>
        <source>Enter Chat Here:</source>
        <translation>在此輸入聊天內容：</translation>
    </message>
    <message>
        <source>Click here to always view most recent chat</source>
        <translation>按一下此處始終檢視最新聊天</translation>
    </message>
    <message>
        <source>Click here to send your text chat</source>
        <translation>按一下此處傳送您的文字聊天</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>選擇語言</translation>
    </message>
    <message>
        <source>Select Account Profile</source>
        <translation>選擇帳戶設定檔</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>音訊(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Encrypted Chat and Presentation</source>
        <translation>加密的聊天與簡報</translation>
    </message>
</context>
<context>
    <name>tqApp</name>
    <message>
        <source>Disconnect from Call and Close Application?</source>
        <translation>中斷通話並關閉應用程式？</translation>
    </message>
    <message>
        <source>Disconnect from Call and Suspend?</source>
        <translation>中斷通話並暫停？</translation>
    </message>
</context>
<context>
    <name>tqphone</name>
    <message>
        <source>VoIP: In Coming Call</source>
        <translation>VoIP：來電</translation>
    </message>
    <message>
        <source>from</source>
        <translation>來自</translation>
    </message>
    <message>
        <source>caller-id</source>
        <translation>來電顯示</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>The voice engine %1 could not be loaded, so calls are not available. Installing the client again may repair it.</source>
        <translation>無法載入語音引擎 %1，因此無法使用通話功能。重新安裝用戶端可能會修復此問題。</translation>
    </message>
</context>
<context>
    <name>updater</name>
    <message>
        <source>A required update must be installed before you can continue.</source>
        <translation>必須先安裝一項必需的更新才能繼續。</translation>
    </message>
    <message>
        <source>A new version of the client software is available for download.</source>
        <translation>有新版本的用戶端軟體可供下載。</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>開始下載(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start Install</source>
        <translation>開始安裝(&amp;S)</translation>
    </message>
    <message>
        <source>Download size error.  Expected %1 bytes, but received %2 bytes.  Please try again</source>
        <translation>下載大小錯誤。應為 %1 位元組，但收到 %2 位元組。請重試</translation>
    </message>
    <message>
        <source>Incomplete download.  Please try again</source>
        <translation>下載不完整。請重試</translation>
    </message>
</context>
<context>
    <name>updaterClass</name>
    <message>
        <source>0% Downloaded</source>
        <translation>已下載 0%</translation>
    </message>
    <message>
        <source>na</source>
        <translation>不適用</translation>
    </message>
    <message>
        <source>&amp;Cancel Download</source>
        <translation>取消下載(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Start Download</source>
        <translation>開始下載(&amp;S)</translation>
    </message>
</context>
</TS>
