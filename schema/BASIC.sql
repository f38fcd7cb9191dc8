-- Master data: recipients, staff, offices, service agencies, the care-insurance masters, environment settings and fixed phrases
CREATE TABLE BASIC.元号マスタ (
  名称 VARCHAR2(10 CHAR) NOT NULL,
  開始年月日 DATE NOT NULL,
  CONSTRAINT BASIC_元号マスタ_PK PRIMARY KEY (名称)
)
/
CREATE TABLE BASIC.ＺＸ汎用排他制御 (
  排他制御ＮＯ NUMBER(5) NOT NULL,
  CONSTRAINT BASIC_ＺＸ汎用排他制御_PK PRIMARY KEY (排他制御ＮＯ)
)
/
CREATE TABLE BASIC.ＺＸシステム情報 (
  SYSTEM_CD NUMBER(5) NOT NULL,
  SYSTEM_SEQNO NUMBER(5) NOT NULL,
  SYSTEMNAME_TEXT VARCHAR2(100 CHAR),
  SCHEMANAME VARCHAR2(30 CHAR),
  CONSTRAINT BASIC_ＺＸシステム情報_PK PRIMARY KEY (SYSTEM_CD, SYSTEM_SEQNO)
)
/
CREATE TABLE BASIC.M環境設定 (
  ETC_MENU_DISP VARCHAR2(1 CHAR),
  福用明細記載方法 VARCHAR2(2 CHAR),
  居宅療養記載有無 VARCHAR2(2 CHAR),
  ＩＤ採番範囲 NUMBER(3),
  ＩＤ採番前ゼロ有無 VARCHAR2(1 CHAR),
  養護システム使用区分 VARCHAR2(1 CHAR),
  短入システム使用区分 VARCHAR2(1 CHAR),
  USE_REMOTESUPPORT VARCHAR2(1 CHAR),
  市町村加算表示区分 VARCHAR2(1 CHAR),
  利用請求超過計算区分 VARCHAR2(2 CHAR),
  別表限度外表示区分 VARCHAR2(2 CHAR),
  月加算展開方法 VARCHAR2(2 CHAR),
  超過優先順序 VARCHAR2(2 CHAR),
  利用票セル表示区分 VARCHAR2(2 CHAR),
  終了時間強制算定 VARCHAR2(2 CHAR),
  給管明細表示 VARCHAR2(2 CHAR),
  月間実績管理方法 VARCHAR2(2 CHAR),
  新給付管理方法 VARCHAR2(1 CHAR),
  新給付管理開始月 NUMBER(6),
  終了算定開始有無 VARCHAR2(1 CHAR),
  終了算定開始月 NUMBER(6),
  訪問リハ算定方法 VARCHAR2(1 CHAR),
  訪問リハ算定開始月 NUMBER(6),
  匿名表示区分 VARCHAR2(2 CHAR),
  基準超過控除額無効 VARCHAR2(1 CHAR),
  看護資格自動算定方法 VARCHAR2(2 CHAR),
  看護主訪問者算定方法 VARCHAR2(2 CHAR),
  利用者支払方法初期値 NUMBER(3),
  同意欄元号印字 VARCHAR2(10 CHAR),
  文書管理初期表示 VARCHAR2(1 CHAR)
)
/
CREATE TABLE BASIC.M環境設定職員別 (
  職員ＣＤ NUMBER(10) NOT NULL,
  マスタ読込基準日 DATE,
  性別表示区分 VARCHAR2(2 CHAR),
  利用者IDソート方法 VARCHAR2(2 CHAR),
  背景スタイル VARCHAR2(2 CHAR),
  印刷色区分 NUMBER(3),
  養護システム使用区分 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_M環境設定職員別_PK PRIMARY KEY (職員ＣＤ)
)
/
CREATE TABLE BASIC.M環境設定S事業別 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  月定額表示区分 VARCHAR2(1 CHAR),
  コード不記載リスト VARCHAR2(1000 CHAR),
  算定不可印刷有無 VARCHAR2(1 CHAR),
  施設明細取得先 VARCHAR2(2 CHAR),
  施設取込適用開始日 DATE,
  特定明細取得先 VARCHAR2(2 CHAR),
  特定取込適用開始日 DATE,
  利用票明細タイプ VARCHAR2(2 CHAR),
  同意表示区分 VARCHAR2(2 CHAR),
  同意文１ VARCHAR2(400 CHAR),
  同意文２ VARCHAR2(400 CHAR),
  同意文FONTSIZE NUMBER(3),
  同意年月日ラベル名 VARCHAR2(40 CHAR),
  同意署名ラベル名 VARCHAR2(40 CHAR),
  同意訪介週間有無 VARCHAR2(1 CHAR),
  計画書２先頭行出力 VARCHAR2(1 CHAR),
  週間詳細表示 VARCHAR2(1 CHAR),
  利用票担当表示区分 VARCHAR2(2 CHAR),
  利用票家族表示区分 VARCHAR2(2 CHAR),
  提供票宛名敬称 VARCHAR2(20 CHAR),
  CONSTRAINT BASIC_M環境設定S事業別_PK PRIMARY KEY (サービス機関ＣＤ)
)
/
CREATE TABLE BASIC.Mコンポプロパティ (
  モジュール名 VARCHAR2(1000 CHAR),
  フォーム名 VARCHAR2(100 CHAR),
  コンポーネント名 VARCHAR2(100 CHAR),
  FONTSIZE NUMBER(3),
  "TOP" NUMBER(6),
  "LEFT" NUMBER(6),
  CAPTION VARCHAR2(200 CHAR),
  FONTNAME VARCHAR2(100 CHAR),
  フォーム区分 VARCHAR2(2 CHAR),
  対象CAPTION VARCHAR2(200 CHAR),
  サービス機関IDS VARCHAR2(1000 CHAR),
  職員IDS VARCHAR2(1000 CHAR)
)
/
CREATE TABLE BASIC.M定型文データ (
  アクセスキー VARCHAR2(100 CHAR) NOT NULL,
  SEQNO NUMBER(10) NOT NULL,
  定型文 VARCHAR2(2000 CHAR),
  選択回数 NUMBER(10),
  最終選択日 DATE,
  公開有無 VARCHAR2(1 CHAR),
  更新許可 VARCHAR2(1 CHAR),
  検索キー１ VARCHAR2(100 CHAR),
  検索キー２ VARCHAR2(100 CHAR),
  作成日時 DATE,
  作成者ＣＤ NUMBER(10),
  更新日時 DATE,
  更新者ＣＤ NUMBER(10),
  キーワード VARCHAR2(100 CHAR),
  CONSTRAINT BASIC_M定型文データ_PK PRIMARY KEY (アクセスキー, SEQNO)
)
/
CREATE TABLE BASIC.M定型文検索キー (
  アクセスキー VARCHAR2(100 CHAR) NOT NULL,
  検索分類 VARCHAR2(20 CHAR) NOT NULL,
  検索キー VARCHAR2(100 CHAR),
  順位 NUMBER(5) NOT NULL,
  名称 VARCHAR2(100 CHAR),
  CONSTRAINT BASIC_M定型文検索キー_PK PRIMARY KEY (アクセスキー, 検索分類, 順位)
)
/
CREATE TABLE BASIC.要介護者マスタ (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  氏名姓 VARCHAR2(40 CHAR),
  氏名名 VARCHAR2(40 CHAR),
  氏名姓カナ VARCHAR2(40 CHAR),
  氏名名カナ VARCHAR2(40 CHAR),
  生年月日 DATE,
  性別 VARCHAR2(1 CHAR),
  補足コメント VARCHAR2(200 CHAR),
  自己負担上限額 NUMBER(10),
  旧措置対象 VARCHAR2(1 CHAR),
  旧措置給付率 NUMBER(3),
  痴呆専門棟加算有無 VARCHAR2(1 CHAR),
  標準負担額 VARCHAR2(10 CHAR),
  精神科医療養指導加算 VARCHAR2(2 CHAR),
  特別食加算 VARCHAR2(2 CHAR),
  保険料段階 VARCHAR2(2 CHAR),
  訪個別リハ摘要 VARCHAR2(20 CHAR),
  通個別リハ摘要 VARCHAR2(20 CHAR),
  通リ重度療養管理摘要 VARCHAR2(20 CHAR),
  短老重度療養管理摘要 VARCHAR2(20 CHAR),
  居住環境区分 VARCHAR2(2 CHAR),
  栄養マネジ加算有無 VARCHAR2(1 CHAR),
  経口移行加算有無 VARCHAR2(1 CHAR),
  短期多床理由 VARCHAR2(2 CHAR),
  施設多床理由 VARCHAR2(2 CHAR),
  経口維持加算 VARCHAR2(2 CHAR),
  リハマネジメント加算 VARCHAR2(2 CHAR),
  短期集中リハ実施加算 VARCHAR2(2 CHAR),
  在宅入所相互利用加算 VARCHAR2(2 CHAR),
  福祉施設個別機能訓練 VARCHAR2(2 CHAR),
  口腔機能維持管理加算 VARCHAR2(2 CHAR),
  認知症専門ケア加算 VARCHAR2(2 CHAR),
  認知症専門加算GH VARCHAR2(2 CHAR),
  中山間地域提供加算F VARCHAR2(2 CHAR),
  口腔機能維持体制加算 VARCHAR2(2 CHAR),
  医療機関連携加算有無 VARCHAR2(2 CHAR),
  特定診療重度 VARCHAR2(2 CHAR),
  特別診療重度 VARCHAR2(2 CHAR),
  主傷病名 VARCHAR2(100 CHAR),
  短生医療連携強化 VARCHAR2(2 CHAR),
  療養機能強化型摘要 VARCHAR2(20 CHAR),
  療養機能強化型DCP VARCHAR2(20 CHAR),
  DPCコード VARCHAR2(20 CHAR),
  利用者状態等コード VARCHAR2(20 CHAR),
  更新日時 DATE,
  郵便番号 VARCHAR2(8 CHAR),
  住所１ VARCHAR2(100 CHAR),
  住所２ VARCHAR2(100 CHAR),
  住所ＵＲＬ VARCHAR2(400 CHAR),
  ＴＥＬ VARCHAR2(20 CHAR),
  携帯番号 VARCHAR2(20 CHAR),
  ＦＡＸ１ VARCHAR2(6 CHAR),
  ＦＡＸ２ VARCHAR2(6 CHAR),
  ＦＡＸ３ VARCHAR2(6 CHAR),
  地域ＣＤ VARCHAR2(10 CHAR),
  引落銀行ＣＤ VARCHAR2(4 CHAR),
  引落支店ＣＤ VARCHAR2(3 CHAR),
  預金種目 NUMBER(3),
  口座番号 VARCHAR2(20 CHAR),
  預金者名 VARCHAR2(100 CHAR),
  顧客番号 VARCHAR2(20 CHAR),
  新規コード NUMBER(5),
  支払方法 NUMBER(3),
  郵貯通帳記号 VARCHAR2(10 CHAR),
  郵貯口座番号 VARCHAR2(10 CHAR),
  郵貯口座名義人 VARCHAR2(100 CHAR),
  備考 VARCHAR2(2000 CHAR),
  メモ VARCHAR2(2000 CHAR),
  自立度障害 VARCHAR2(4 CHAR),
  自立度認知 VARCHAR2(4 CHAR),
  移動手段 VARCHAR2(100 CHAR),
  本籍ＴＥＬ VARCHAR2(20 CHAR),
  整理番号 VARCHAR2(30 CHAR),
  介護予防区分 VARCHAR2(2 CHAR),
  アセスメント方式ＣＤ VARCHAR2(2 CHAR),
  看取り加算算定有無 VARCHAR2(1 CHAR),
  看取り加算算定開始日 DATE,
  連携CD NUMBER(10),
  経度 VARCHAR2(30 CHAR),
  緯度 VARCHAR2(30 CHAR),
  更新者ID NUMBER(10),
  独居高齢者加算 VARCHAR2(2 CHAR),
  認知症加算 VARCHAR2(2 CHAR),
  中山間地域提供加算 VARCHAR2(2 CHAR),
  看取り加算死亡日 DATE,
  看取り加算死亡場所 VARCHAR2(100 CHAR),
  看取り加算死亡時間 VARCHAR2(10 CHAR),
  生命保険番号 VARCHAR2(30 CHAR),
  老人手帳番号 VARCHAR2(30 CHAR),
  身障手帳番号 VARCHAR2(30 CHAR),
  保険種類ＣＤ VARCHAR2(2 CHAR),
  医療保険者記号番号 VARCHAR2(40 CHAR),
  老人保健市町村番号 NUMBER(10),
  老人保健受給者番号 NUMBER(10),
  被爆者手帳番号 VARCHAR2(30 CHAR),
  介保対象区分 VARCHAR2(2 CHAR),
  措置機関ＣＤ NUMBER(10),
  特記事項 VARCHAR2(2000 CHAR),
  職業 VARCHAR2(100 CHAR),
  配偶者区分 VARCHAR2(2 CHAR),
  生計 VARCHAR2(2 CHAR),
  アセス方式ＣＤ保存 VARCHAR2(2 CHAR),
  本籍郵便番号 VARCHAR2(8 CHAR),
  本籍住所１ VARCHAR2(100 CHAR),
  本籍住所２ VARCHAR2(100 CHAR),
  送迎時移動手段 NUMBER(5),
  請求先ＩＤ番号 VARCHAR2(15 CHAR),
  CONSTRAINT BASIC_要介護者マスタ_PK PRIMARY KEY (ＩＤ番号)
)
/
CREATE TABLE BASIC.要介護認定情報履歴 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  ＳＥＱＮＯ NUMBER(5) NOT NULL,
  交付年月日 DATE,
  認定状況 VARCHAR2(1 CHAR),
  申請種別ＣＤ NUMBER(3),
  二次要介護区分ＣＤ NUMBER(3),
  有効期間開始 DATE,
  有効期間終了 DATE,
  認定決定日 DATE,
  訪問通所適用期間自 DATE,
  訪問通所適用期間至 DATE,
  訪問通所限度基準額 NUMBER(10),
  短期入所管理期間自 DATE,
  短期入所管理期間至 DATE,
  短期入所限度基準額 NUMBER(10),
  ペアフラグ NUMBER(5),
  外部委託上限額 NUMBER(10),
  申請年月日 DATE,
  審査会意見等 VARCHAR2(400 CHAR),
  認定回数 NUMBER(5),
  保険給付区分 VARCHAR2(1 CHAR),
  申請者区分 VARCHAR2(2 CHAR),
  家族ＣＤ NUMBER(10),
  サービス機関ＣＤ NUMBER(10),
  労務士氏名 VARCHAR2(60 CHAR),
  労務士郵便番号 VARCHAR2(8 CHAR),
  労務士住所１ VARCHAR2(100 CHAR),
  労務士住所２ VARCHAR2(100 CHAR),
  労務士電話番号 VARCHAR2(20 CHAR),
  認定調査日 DATE,
  特記事項調査日 DATE,
  主治医意見書記入日 DATE,
  一次判定年月日 DATE,
  一次要介護区分ＣＤ NUMBER(3),
  認定結果更新日付 DATE,
  判定結果理由 VARCHAR2(400 CHAR),
  利用同意有無 VARCHAR2(1 CHAR),
  新認定調査日 DATE,
  新特記事項調査日 DATE,
  新利用同意有無 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_要介護認定情報履歴_PK PRIMARY KEY (ＩＤ番号, ＳＥＱＮＯ)
)
/
CREATE TABLE BASIC.要介護認定情報VIEW (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  ＳＥＱＮＯ NUMBER(5) NOT NULL,
  交付年月日 DATE,
  認定状況 VARCHAR2(1 CHAR),
  申請種別ＣＤ NUMBER(3),
  二次要介護区分ＣＤ NUMBER(3),
  有効期間開始 DATE,
  有効期間終了 DATE,
  実質有効開始日 DATE,
  訪問通所適用期間自 DATE,
  訪問通所適用期間至 DATE,
  訪問通所限度基準額 NUMBER(10),
  短期入所管理期間自 DATE,
  短期入所管理期間至 DATE,
  短期入所限度基準額 NUMBER(10),
  ペアフラグ NUMBER(5),
  外部委託上限額 NUMBER(10),
  CONSTRAINT BASIC_要介護認定情報VIEW_PK PRIMARY KEY (ＩＤ番号, ＳＥＱＮＯ)
)
/
CREATE TABLE BASIC.審査会指定SVC種類 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  ＳＥＱＮＯ NUMBER(5) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  支給限度額 NUMBER(10),
  CONSTRAINT BASIC_審査会指定SVC種類_PK PRIMARY KEY (ＩＤ番号, ＳＥＱＮＯ, 社会資源ＣＤ)
)
/
CREATE TABLE BASIC.介護保険証 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  交付年月日 DATE NOT NULL,
  市町村ＣＤ NUMBER(6),
  被保険者番号 VARCHAR2(10 CHAR),
  被保険者資格区分 VARCHAR2(1 CHAR),
  表示用交付年月日 DATE,
  有効期限 DATE,
  CONSTRAINT BASIC_介護保険証_PK PRIMARY KEY (ＩＤ番号, 交付年月日)
)
/
CREATE TABLE BASIC.市町村マスタ (
  市町村ＣＤ NUMBER(6) NOT NULL,
  保険者番号 NUMBER(8),
  市町村名 VARCHAR2(40 CHAR),
  法人減免端数処理区分 VARCHAR2(2 CHAR),
  CONSTRAINT BASIC_市町村マスタ_PK PRIMARY KEY (市町村ＣＤ)
)
/
CREATE TABLE BASIC.給付制限 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  制限開始年月日 DATE NOT NULL,
  制限終了年月日 DATE,
  給付制限率 NUMBER(3),
  給付制限内容 VARCHAR2(100 CHAR),
  CONSTRAINT BASIC_給付制限_PK PRIMARY KEY (ＩＤ番号, 制限開始年月日)
)
/
CREATE TABLE BASIC.社会福祉利用負担軽減 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  適用年月日 DATE NOT NULL,
  有効期限 DATE,
  減額割合 NUMBER(5,2),
  確認番号 VARCHAR2(20 CHAR),
  介護費軽減非対象 VARCHAR2(1 CHAR),
  介護費計算区分 VARCHAR2(1 CHAR),
  食費等減額割合 NUMBER(5,2),
  居住費減額割合 NUMBER(5,2),
  その他減額割合 NUMBER(5,2),
  備考 VARCHAR2(200 CHAR),
  CONSTRAINT BASIC_社会福祉利用負担軽減_PK PRIMARY KEY (ＩＤ番号, 適用年月日)
)
/
CREATE TABLE BASIC.利用者減免給付 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  減免開始年月日 DATE NOT NULL,
  減免終了年月日 DATE,
  減免給付率 NUMBER(3),
  負担割合証給付率 NUMBER(3),
  内容 VARCHAR2(100 CHAR),
  CONSTRAINT BASIC_利用者減免給付_PK PRIMARY KEY (ＩＤ番号, 減免開始年月日)
)
/
CREATE TABLE BASIC.公費負担医療等マスタ (
  公費負担医療等ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  公費負担医療等名称 VARCHAR2(40 CHAR),
  法別番号 VARCHAR2(2 CHAR),
  優先順位 NUMBER(3),
  公費給付率 NUMBER(3),
  公費番号 VARCHAR2(8 CHAR),
  本人負担額有無 VARCHAR2(1 CHAR),
  期間重複チェック NUMBER(2),
  公費略称 VARCHAR2(20 CHAR),
  上限管理有無 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_公費負担医療等マスタ_PK PRIMARY KEY (公費負担医療等ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.利用者公費負担医療等 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  公費負担医療等ＣＤ NUMBER(5) NOT NULL,
  公費開始年月日 DATE NOT NULL,
  公費終了年月日 DATE,
  公費受給者番号 NUMBER(10),
  公費負担者番号 NUMBER(10),
  公費給付率 NUMBER(3),
  条件１ VARCHAR2(20 CHAR),
  利用者本人負担額 NUMBER(10),
  備考 VARCHAR2(200 CHAR),
  自己負担上限額 NUMBER(10),
  CONSTRAINT BASIC_利用者公費負担医療等_PK PRIMARY KEY (ＩＤ番号, 公費負担医療等ＣＤ, 公費開始年月日)
)
/
CREATE TABLE BASIC.公費対象サービス種類 (
  公費負担医療等ＣＤ NUMBER(5) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  施設等区分ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  付帯条件 VARCHAR2(20 CHAR),
  CONSTRAINT BASIC_公費対象サービス種類_PK PRIMARY KEY (公費負担医療等ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.公費対象外コード (
  公費負担医療等ＣＤ NUMBER(5) NOT NULL,
  サービス種類コード VARCHAR2(2 CHAR) NOT NULL,
  サービス項目コード VARCHAR2(4 CHAR) NOT NULL,
  保険者番号 NUMBER(8) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  CONSTRAINT BASIC_公費対象外コード_PK PRIMARY KEY (公費負担医療等ＣＤ, サービス種類コード, サービス項目コード, 保険者番号, 適用開始日)
)
/
CREATE TABLE BASIC.特入介護サービス費等 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  適用年月日 DATE NOT NULL,
  有効期限 DATE,
  利用者負担段階ＣＤ VARCHAR2(1 CHAR),
  食費負担限度額 NUMBER(10),
  ユニット型個室 NUMBER(10),
  ユ個室201204 NUMBER(10),
  ユニット型準個室 NUMBER(10),
  従来型個室福祉 NUMBER(10),
  従来型個室医療 NUMBER(10),
  多床室 NUMBER(10),
  備考 VARCHAR2(200 CHAR),
  CONSTRAINT BASIC_特入介護サービス費等_PK PRIMARY KEY (ＩＤ番号, 適用年月日)
)
/
CREATE TABLE BASIC.RK住所地特例 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  市町村ＣＤ NUMBER(6),
  適用開始日 DATE,
  適用終了日 DATE,
  CONSTRAINT BASIC_RK住所地特例_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.計画単位数 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  提供年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  計画単位数 NUMBER(10),
  CONSTRAINT BASIC_計画単位数_PK PRIMARY KEY (ＩＤ番号, 提供年月, 事業所ＣＤ, 社会資源ＣＤ)
)
/
CREATE TABLE BASIC.利用履歴 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  開始年月日 DATE NOT NULL,
  終了年月日 DATE,
  届出年月日 DATE,
  職員ＣＤ NUMBER(10),
  入所前状況ＣＤ NUMBER(3),
  中止理由ＣＤ NUMBER(3),
  利用前状況 VARCHAR2(400 CHAR),
  利用後状況 VARCHAR2(400 CHAR),
  備考 VARCHAR2(400 CHAR),
  検索区分ＣＤ NUMBER(3),
  利用区分ＣＤ NUMBER(3),
  利用区分ID NUMBER(5),
  CONSTRAINT BASIC_利用履歴_PK PRIMARY KEY (ＩＤ番号, サービス機関ＣＤ, 開始年月日)
)
/
CREATE TABLE BASIC.R利用者入退院履歴 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  入院日 DATE NOT NULL,
  入院日算定区分 VARCHAR2(1 CHAR),
  退院日 DATE,
  退院日算定区分 VARCHAR2(1 CHAR),
  SEQNO NUMBER(7),
  入院時間 NUMBER(4),
  退院時間 NUMBER(4),
  医療機関ＣＤ NUMBER(10),
  診療科目ＣＤ NUMBER(10),
  主治医ＣＤ NUMBER(10),
  備考 VARCHAR2(400 CHAR),
  作成日時 DATE,
  作成者ＣＤ NUMBER(10),
  更新日時 DATE,
  更新者ＣＤ NUMBER(10),
  CONSTRAINT BASIC_R利用者入退院履歴_PK PRIMARY KEY (ＩＤ番号, 入院日)
)
/
CREATE TABLE BASIC.R利用者外泊外出履歴 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  外泊外出日 DATE NOT NULL,
  外泊外出日算定区分 VARCHAR2(1 CHAR),
  帰所日 DATE,
  帰所日算定区分 VARCHAR2(1 CHAR),
  外泊外出区分 VARCHAR2(1 CHAR),
  SEQNO NUMBER(7),
  外泊外出時間 NUMBER(4),
  帰所時間 NUMBER(4),
  外泊外出先 VARCHAR2(100 CHAR),
  備考 VARCHAR2(400 CHAR),
  作成日時 DATE,
  作成者ＣＤ NUMBER(10),
  更新日時 DATE,
  更新者ＣＤ NUMBER(10),
  CONSTRAINT BASIC_R利用者外泊外出履歴_PK PRIMARY KEY (ＩＤ番号, サービス機関ＣＤ, 外泊外出日)
)
/
CREATE TABLE BASIC.家族状況 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  家族ＣＤ NUMBER(5) NOT NULL,
  氏名姓 VARCHAR2(40 CHAR),
  氏名名 VARCHAR2(40 CHAR),
  続柄 VARCHAR2(20 CHAR),
  氏名姓カナ VARCHAR2(40 CHAR),
  氏名名カナ VARCHAR2(40 CHAR),
  性別 VARCHAR2(1 CHAR),
  生年月日 DATE,
  同居別 VARCHAR2(2 CHAR),
  郵便番号 VARCHAR2(8 CHAR),
  住所１ VARCHAR2(100 CHAR),
  住所２ VARCHAR2(100 CHAR),
  ＴＥＬ VARCHAR2(20 CHAR),
  携帯番号 VARCHAR2(20 CHAR),
  身元引受人区分 VARCHAR2(1 CHAR),
  緊急連絡先区分 VARCHAR2(1 CHAR),
  備考 VARCHAR2(2000 CHAR),
  勤務先 VARCHAR2(100 CHAR),
  勤務郵便番号 VARCHAR2(8 CHAR),
  勤務住所１ VARCHAR2(100 CHAR),
  勤務住所２ VARCHAR2(100 CHAR),
  勤務ＴＥＬ VARCHAR2(20 CHAR),
  請求先区分 VARCHAR2(1 CHAR),
  順位 NUMBER(5),
  主介護者 VARCHAR2(1 CHAR),
  介護者区分 NUMBER(3),
  介護可能区分 NUMBER(3),
  ヘルパー資格 NUMBER(3),
  返還金受取人区分 VARCHAR2(1 CHAR),
  送付先区分 VARCHAR2(1 CHAR),
  宛名利用者表示区分 VARCHAR2(1 CHAR),
  連帯保証人区分 VARCHAR2(1 CHAR),
  契約者区分 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_家族状況_PK PRIMARY KEY (ＩＤ番号, 家族ＣＤ)
)
/
CREATE TABLE BASIC.介護可能時間 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  ＳＥＱＮＯ NUMBER(5) NOT NULL,
  曜日ＣＤ NUMBER(1) NOT NULL,
  開始時間 NUMBER(4) NOT NULL,
  終了時間 NUMBER(4),
  CONSTRAINT BASIC_介護可能時間_PK PRIMARY KEY (ＩＤ番号, ＳＥＱＮＯ, 曜日ＣＤ, 開始時間)
)
/
CREATE TABLE BASIC.職員マスタ (
  職員ＣＤ NUMBER(10) NOT NULL,
  職員姓 VARCHAR2(20 CHAR),
  職員名 VARCHAR2(20 CHAR),
  職員姓カナ VARCHAR2(20 CHAR),
  職員名カナ VARCHAR2(20 CHAR),
  性別 VARCHAR2(1 CHAR),
  資格ID NUMBER(5),
  介護支援専門員番号 VARCHAR2(20 CHAR),
  生年月日 DATE,
  郵便番号 VARCHAR2(8 CHAR),
  住所１ VARCHAR2(100 CHAR),
  住所２ VARCHAR2(100 CHAR),
  ＴＥＬ１ VARCHAR2(20 CHAR),
  ＴＥＬ２ VARCHAR2(20 CHAR),
  ＦＡＸ VARCHAR2(20 CHAR),
  職員区分ＣＤ VARCHAR2(3 CHAR),
  採用日付 DATE,
  退職有無 VARCHAR2(2 CHAR),
  退職日付 DATE,
  備考 VARCHAR2(400 CHAR),
  地域ＣＤ VARCHAR2(5 CHAR),
  管理区分 VARCHAR2(2 CHAR),
  パスワード VARCHAR2(128 CHAR),
  策定責任者 NUMBER(10),
  介護調査員 NUMBER(10),
  バックアップ担当 VARCHAR2(1 CHAR),
  前回サービス機関ＣＤ NUMBER(10),
  口座情報表示有無 VARCHAR2(1 CHAR),
  介護支援専門員区分 VARCHAR2(1 CHAR),
  設定年月 NUMBER(6),
  旧利用者請求表示 VARCHAR2(1 CHAR),
  委託管理登録 VARCHAR2(1 CHAR),
  自他区分 VARCHAR2(1 CHAR),
  MY_MENU_ONLY VARCHAR2(1 CHAR),
  職員番号 VARCHAR2(20 CHAR),
  職責区分 VARCHAR2(3 CHAR),
  緊急１氏名 VARCHAR2(40 CHAR),
  緊急１郵便番号 VARCHAR2(8 CHAR),
  緊急１住所１ VARCHAR2(100 CHAR),
  緊急１住所２ VARCHAR2(100 CHAR),
  緊急１ＴＥＬ１ VARCHAR2(20 CHAR),
  緊急１ＴＥＬ２ VARCHAR2(20 CHAR),
  緊急１備考 VARCHAR2(200 CHAR),
  緊急２氏名 VARCHAR2(40 CHAR),
  緊急２郵便番号 VARCHAR2(8 CHAR),
  緊急２住所１ VARCHAR2(100 CHAR),
  緊急２住所２ VARCHAR2(100 CHAR),
  緊急２ＴＥＬ１ VARCHAR2(20 CHAR),
  緊急２ＴＥＬ２ VARCHAR2(20 CHAR),
  緊急２備考 VARCHAR2(200 CHAR),
  雇用形態 NUMBER(3),
  連携用職員番号 VARCHAR2(20 CHAR),
  CONSTRAINT BASIC_職員マスタ_PK PRIMARY KEY (職員ＣＤ)
)
/
CREATE TABLE BASIC.S職員担当利用者 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  職員ＣＤ NUMBER(10) NOT NULL,
  開始日 DATE NOT NULL,
  終了日 DATE,
  保険給付区分 VARCHAR2(1 CHAR),
  委託元サービス機関CD NUMBER(10),
  委託有無 VARCHAR2(1 CHAR),
  委託先ＣＤ NUMBER(10),
  委託職員ＣＤ NUMBER(10),
  委託履歴ＮＯ NUMBER(5),
  ＳＥＱＮＯ NUMBER(5),
  CONSTRAINT BASIC_S職員担当利用者_PK PRIMARY KEY (ＩＤ番号, サービス機関ＣＤ, 職員ＣＤ, 開始日)
)
/
CREATE TABLE BASIC.RK汎用記録値 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  項目ID NUMBER(5) NOT NULL,
  記録値 VARCHAR2(100 CHAR),
  CONSTRAINT BASIC_RK汎用記録値_PK PRIMARY KEY (運用ID, イベント日, イベントID, 項目ID)
)
/
-- Face-sheet versions: the change date of each version and its item values by kind
CREATE TABLE BASIC.RK記録履歴 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  異動日 DATE,
  CONSTRAINT BASIC_RK記録履歴_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RK区分別記録 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  項目ID NUMBER(7) NOT NULL,
  汎用項目ID NUMBER(7),
  適用開始日 DATE,
  適用終了日 DATE,
  記録値TEXT VARCHAR2(4000 CHAR),
  記録値NUM NUMBER(20,5),
  記録数区分 NUMBER(1),
  記録値TEXT2 VARCHAR2(4000 CHAR),
  記録値NUM2 NUMBER(20,5),
  特記事項 VARCHAR2(4000 CHAR),
  CONSTRAINT BASIC_RK区分別記録_PK PRIMARY KEY (運用ID, イベント日, イベントID, 項目ID)
)
/
-- A resident's insurance details as events: each links one row of its master table
CREATE TABLE BASIC.RK公費情報 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  公費負担医療等ＣＤ NUMBER(5),
  公費開始年月日 DATE,
  CONSTRAINT BASIC_RK公費情報_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RK特入介護サービス費 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  適用年月日 DATE,
  CONSTRAINT BASIC_RK特入介護サービス費_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RK給付制限減免情報 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  減免開始年月日 DATE,
  利用者減免率 NUMBER(5,1),
  CONSTRAINT BASIC_RK給付制限減免情報_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RK高額サービス費 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  高額サービス区分 VARCHAR2(1 CHAR),
  開始年月日 DATE,
  終了年月日 DATE,
  CONSTRAINT BASIC_RK高額サービス費_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RK社会福祉軽減 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  適用年月日 DATE,
  CONSTRAINT BASIC_RK社会福祉軽減_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
-- A resident's medicines as versions: the change date, the medicines in display order,
-- their quantities per time band, their timing quantities and their pictures
CREATE TABLE BASIC.RKお薬履歴 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  異動日 DATE,
  CONSTRAINT BASIC_RKお薬履歴_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RKお薬情報 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  薬剤NO NUMBER(5) NOT NULL,
  薬剤ID VARCHAR2(20 CHAR),
  商品名 VARCHAR2(200 CHAR),
  剤形 VARCHAR2(100 CHAR),
  色 VARCHAR2(100 CHAR),
  識別記号 VARCHAR2(100 CHAR),
  包装記号 VARCHAR2(100 CHAR),
  効能効果 VARCHAR2(4000 CHAR),
  注意簡易 VARCHAR2(4000 CHAR),
  薬剤種類 NUMBER(1),
  使用方法ID VARCHAR2(20 CHAR),
  備考 VARCHAR2(1000 CHAR),
  表示順 NUMBER(5),
  CONSTRAINT BASIC_RKお薬情報_PK PRIMARY KEY (運用ID, イベント日, イベントID, 薬剤NO)
)
/
CREATE TABLE BASIC.RKお薬情報数量 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  薬剤NO NUMBER(5) NOT NULL,
  時間帯区分 VARCHAR2(10 CHAR) NOT NULL,
  数量 VARCHAR2(20 CHAR),
  CONSTRAINT BASIC_RKお薬情報数量_PK PRIMARY KEY (運用ID, イベント日, イベントID, 薬剤NO, 時間帯区分)
)
/
CREATE TABLE BASIC.RKお薬タイミング数量 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  タイミングID NUMBER(5) NOT NULL,
  薬剤NO NUMBER(5) NOT NULL,
  数量 VARCHAR2(20 CHAR),
  表示順 NUMBER(5),
  CONSTRAINT BASIC_RKお薬タイミング数量_PK PRIMARY KEY (運用ID, イベント日, イベントID, タイミングID, 薬剤NO)
)
/
CREATE TABLE BASIC.RKお薬情報画像 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  薬剤NO NUMBER(5) NOT NULL,
  画像イメージ BLOB,
  CONSTRAINT BASIC_RKお薬情報画像_PK PRIMARY KEY (運用ID, イベント日, イベントID, 薬剤NO)
)
/
-- Pictures of the drug reference catalogue per drug
CREATE TABLE BASIC.薬事日報画像 (
  薬剤ID VARCHAR2(20 CHAR) NOT NULL,
  薬剤イメージ BLOB,
  CONSTRAINT BASIC_薬事日報画像_PK PRIMARY KEY (薬剤ID)
)
/
CREATE TABLE BASIC.RI異動ケアマネ (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  ケアマネ所属機関ID NUMBER(10),
  ケアマネID NUMBER(10),
  開始日 DATE,
  終了日 DATE,
  委託先有無 VARCHAR2(1 CHAR),
  委託先サービス機関ID NUMBER(10),
  委託先ケアマネID NUMBER(10),
  委託元有無 VARCHAR2(1 CHAR),
  委託元サービス機関ID NUMBER(10),
  委託元ケアマネID NUMBER(10),
  CONSTRAINT BASIC_RI異動ケアマネ_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RI異動居室 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  サービス機関ID NUMBER(10),
  居室ID NUMBER(7),
  開始日 DATE,
  終了日 DATE,
  多床室理由 VARCHAR2(2 CHAR),
  開始時間 NUMBER(4),
  終了時間 NUMBER(4),
  転室算定区分 NUMBER(3),
  CONSTRAINT BASIC_RI異動居室_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.事業所マスタ (
  事業所ＣＤ NUMBER(10) NOT NULL,
  事業所名 VARCHAR2(60 CHAR),
  事業所番号 VARCHAR2(10 CHAR),
  事業所区分ＣＤ NUMBER(3),
  特別地域区分 VARCHAR2(2 CHAR),
  地域区分 NUMBER(3),
  事業者ＣＤ NUMBER(10),
  他自区分 VARCHAR2(1 CHAR),
  そよ箱連携有無 VARCHAR2(1 CHAR),
  そよ箱拠点ID VARCHAR2(40 CHAR),
  そよ箱ログインID VARCHAR2(40 CHAR),
  そよ箱パスワード VARCHAR2(40 CHAR),
  事業所名カナ VARCHAR2(60 CHAR),
  郵便番号 VARCHAR2(8 CHAR),
  ＴＥＬ VARCHAR2(20 CHAR),
  ＦＡＸ VARCHAR2(20 CHAR),
  代表者 VARCHAR2(40 CHAR),
  住所１ VARCHAR2(100 CHAR),
  住所２ VARCHAR2(100 CHAR),
  印刷名称区分 NUMBER(1),
  請求対象区分 VARCHAR2(1 CHAR),
  市町村ＣＤ NUMBER(6),
  作成日時 DATE,
  作成者ＣＤ NUMBER(10),
  更新日時 DATE,
  更新者ＣＤ NUMBER(10),
  委託者ＣＤ VARCHAR2(10 CHAR),
  委託者名称 VARCHAR2(40 CHAR),
  取引銀行番号 VARCHAR2(4 CHAR),
  取引支店番号 VARCHAR2(3 CHAR),
  預金種目 NUMBER(1),
  口座番号 VARCHAR2(7 CHAR),
  法人種別ＣＤ NUMBER(3),
  WAMNET取込年月日 DATE,
  WAMNET異動年月日 DATE,
  WAMNET取込事業所番号 VARCHAR2(10 CHAR),
  委託請求実行有無 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_事業所マスタ_PK PRIMARY KEY (事業所ＣＤ)
)
/
CREATE TABLE BASIC.サービス機関 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  サービス機関名 VARCHAR2(60 CHAR),
  サービス機関名カナ VARCHAR2(60 CHAR),
  機関名印刷用 VARCHAR2(60 CHAR),
  サービス機関略称 VARCHAR2(20 CHAR),
  表示優先順位 NUMBER(5),
  管轄外 VARCHAR2(1 CHAR),
  社会資源ＣＤ NUMBER(5),
  事業所ＣＤ NUMBER(10),
  人員配置区分ＣＤ NUMBER(5),
  施設等区分ＣＤ NUMBER(5),
  割引率 NUMBER(5,2),
  印刷名称区分 VARCHAR2(1 CHAR),
  以上未満区分 NUMBER(1),
  提供時間評価区分 VARCHAR2(1 CHAR),
  市町村ＣＤ NUMBER(6),
  事業開始日 DATE,
  利用票時間非表示有無 VARCHAR2(1 CHAR),
  ＴＥＬ VARCHAR2(20 CHAR),
  郵便番号 VARCHAR2(8 CHAR),
  ＦＡＸ VARCHAR2(20 CHAR),
  代表者 VARCHAR2(40 CHAR),
  住所１ VARCHAR2(100 CHAR),
  住所２ VARCHAR2(100 CHAR),
  生保指定有無 VARCHAR2(1 CHAR),
  高額減免適用順位 VARCHAR2(1 CHAR),
  定員数 NUMBER(5),
  委託者ＣＤ VARCHAR2(10 CHAR),
  委託者名称 VARCHAR2(40 CHAR),
  取引銀行番号 VARCHAR2(4 CHAR),
  取引支店番号 VARCHAR2(3 CHAR),
  預金種目 NUMBER(1),
  口座番号 VARCHAR2(7 CHAR),
  WAMNET取込年月日 DATE,
  WAMNET異動年月日 DATE,
  WAMNET取込事業所番号 VARCHAR2(10 CHAR),
  都道府県番号 VARCHAR2(2 CHAR),
  ステーションコード VARCHAR2(10 CHAR),
  ステーション名 VARCHAR2(60 CHAR),
  他システム連動有無 VARCHAR2(1 CHAR),
  市町村給付率 NUMBER(3),
  サービス事業ＣＤ VARCHAR2(10 CHAR),
  CONSTRAINT BASIC_サービス機関_PK PRIMARY KEY (サービス機関ＣＤ)
)
/
CREATE TABLE BASIC.サービス提供時間 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  曜日ＣＤ NUMBER(1) NOT NULL,
  開始時間 NUMBER(4) NOT NULL,
  終了時間 NUMBER(4),
  CONSTRAINT BASIC_サービス提供時間_PK PRIMARY KEY (サービス機関ＣＤ, 曜日ＣＤ, 開始時間)
)
/
CREATE TABLE BASIC.サービス機関休日 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  日付 DATE NOT NULL,
  名称 VARCHAR2(40 CHAR),
  祝日フラグ NUMBER(1),
  サービス提供有無 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_サービス機関休日_PK PRIMARY KEY (サービス機関ＣＤ, 日付)
)
/
CREATE TABLE BASIC.MSVC機関体制設備曜日 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  体制設備区分ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  曜日ＣＤ NUMBER(1) NOT NULL,
  異動履歴ＮＯ NUMBER(5),
  CONSTRAINT BASIC_MSVC機関体制設備曜日_PK PRIMARY KEY (サービス機関ＣＤ, 体制設備区分ＣＤ, 適用開始日, 曜日ＣＤ)
)
/
CREATE TABLE BASIC.MSVC機関体制設備VIEW (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  体制設備区分ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  体制設備ＣＤ NUMBER(5),
  CONSTRAINT BASIC_MSVC機関体制設備VIEW_PK PRIMARY KEY (サービス機関ＣＤ, 体制設備区分ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.社会資源マスタ (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源名 VARCHAR2(60 CHAR),
  略称１ VARCHAR2(20 CHAR),
  略称２ VARCHAR2(20 CHAR),
  サービス種類ＣＤ NUMBER(5),
  サービス種類コード VARCHAR2(2 CHAR),
  サービス区分ＣＤ NUMBER(5),
  ハイライト色 NUMBER(10),
  シャドウ色 NUMBER(10),
  色 NUMBER(10),
  文字影色 NUMBER(10),
  文字色 NUMBER(10),
  厚生省制定有無 VARCHAR2(1 CHAR),
  時間設定有無 VARCHAR2(1 CHAR),
  事業者区分 VARCHAR2(1 CHAR),
  単位区分 VARCHAR2(1 CHAR),
  保険給付区分 VARCHAR2(1 CHAR),
  地域密着型区分 VARCHAR2(1 CHAR),
  サービス分類区分 VARCHAR2(3 CHAR),
  外部委託有無 VARCHAR2(1 CHAR),
  保険者番号 VARCHAR2(8 CHAR),
  保険者名 VARCHAR2(40 CHAR),
  住所地特例有無 VARCHAR2(1 CHAR),
  月定額サービス VARCHAR2(1 CHAR),
  自治体管理区分 VARCHAR2(1 CHAR),
  制度区分 VARCHAR2(1 CHAR),
  サービス種類Gコード VARCHAR2(4 CHAR),
  社会資源グループ名 VARCHAR2(60 CHAR),
  グループ略称１ VARCHAR2(20 CHAR),
  グループ略称２ VARCHAR2(20 CHAR),
  業種名 VARCHAR2(40 CHAR),
  優先度 NUMBER(5),
  家族代替フラグ VARCHAR2(1 CHAR),
  進捗状況 VARCHAR2(1 CHAR),
  医療系サービス VARCHAR2(1 CHAR),
  医療費控除対象区分 VARCHAR2(1 CHAR),
  WAMNET種類コード VARCHAR2(4 CHAR),
  全額超過確認有無 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_社会資源マスタ_PK PRIMARY KEY (社会資源ＣＤ)
)
/
CREATE TABLE BASIC.社会資源種類マスタ (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  名称 VARCHAR2(60 CHAR),
  略称１ VARCHAR2(20 CHAR),
  略称２ VARCHAR2(20 CHAR),
  略称３ VARCHAR2(20 CHAR),
  略称４ VARCHAR2(20 CHAR),
  提供時間 NUMBER(5),
  施設等区分条件 VARCHAR2(200 CHAR),
  算定単位 VARCHAR2(1 CHAR),
  介護内容種別 VARCHAR2(2 CHAR),
  しきい値 NUMBER(5),
  しきい値有無 VARCHAR2(1 CHAR),
  システム区分 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_社会資源種類マスタ_PK PRIMARY KEY (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.介護保険名称マスタ (
  項番 NUMBER(5) NOT NULL,
  ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  内容 VARCHAR2(100 CHAR),
  内容略称１ VARCHAR2(40 CHAR),
  内容略称２ VARCHAR2(40 CHAR),
  介護保険用ＣＤ VARCHAR2(10 CHAR),
  区分名称 VARCHAR2(60 CHAR),
  桁数 NUMBER(3),
  CONSTRAINT BASIC_介護保険名称マスタ_PK PRIMARY KEY (項番, ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.算定項目マスタ (
  算定項目ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  算定項目名 VARCHAR2(100 CHAR),
  算定区分 VARCHAR2(2 CHAR),
  算定方法 VARCHAR2(2 CHAR),
  算定単位 VARCHAR2(2 CHAR),
  算定限度 NUMBER(5),
  支給限度額有無 VARCHAR2(1 CHAR),
  重複チェック NUMBER(3),
  体制設備区分ＣＤ NUMBER(5),
  体制設備ＣＤ NUMBER(5),
  算定種別 NUMBER(3),
  食事区分 VARCHAR2(2 CHAR),
  CONSTRAINT BASIC_算定項目マスタ_PK PRIMARY KEY (算定項目ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.社会資源算定項目Ｍ (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  施設等区分ＣＤ NUMBER(5) NOT NULL,
  人員配置区分ＣＤ NUMBER(5) NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  算定区分 NUMBER(3),
  基本サービス減算区分 VARCHAR2(1 CHAR),
  体制設備区分ＣＤ NUMBER(5),
  体制設備ＣＤ NUMBER(5),
  社会資源種類リスト VARCHAR2(200 CHAR),
  社会資源算定区分 NUMBER(3),
  社会資源算定方法 NUMBER(3),
  算定方法 NUMBER(3),
  算定下限日数 NUMBER(3),
  算定上限日数 NUMBER(3),
  月間展開方法 NUMBER(3),
  算定下限時間 VARCHAR2(4 CHAR),
  日割判断有無 VARCHAR2(1 CHAR),
  算定区分変更不可 VARCHAR2(1 CHAR),
  主従区分 VARCHAR2(1 CHAR),
  資格IDS VARCHAR2(200 CHAR),
  算定種別 NUMBER(3),
  食事区分 VARCHAR2(2 CHAR),
  重複チェック NUMBER(3),
  説明 VARCHAR2(200 CHAR),
  CONSTRAINT BASIC_社会資源算定項目Ｍ_PK PRIMARY KEY (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, 算定項目ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.社資算定Ｍ資格制限 (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  社会資源種類ＣＤ NUMBER(5) NOT NULL,
  施設等区分ＣＤ NUMBER(5) NOT NULL,
  人員配置区分ＣＤ NUMBER(5) NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  資格IDS VARCHAR2(200 CHAR),
  制限区分 NUMBER(3),
  CONSTRAINT BASIC_社資算定Ｍ資格制限_PK PRIMARY KEY (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, 算定項目ＣＤ, 適用開始日, SEQNO)
)
/
CREATE TABLE BASIC.RK利用者算定情報 (
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  社会資源ID NUMBER(5) NOT NULL,
  サービス機関ID NUMBER(10) NOT NULL,
  算定項目ID NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  システム区分 NUMBER(3),
  起算日 DATE,
  月加算算定不可 VARCHAR2(1 CHAR),
  算定区分 NUMBER(3),
  使用区分 VARCHAR2(2 CHAR),
  作成日時 DATE,
  作成者ID NUMBER(10),
  更新日時 DATE,
  更新者ID NUMBER(10),
  CONSTRAINT BASIC_RK利用者算定情報_PK PRIMARY KEY (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日)
)
/
CREATE TABLE BASIC.M事業所算定項目 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  算定項目ＣＤ NUMBER(5) NOT NULL,
  利用料金ＣＤ NUMBER(10) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  算定項目名 VARCHAR2(100 CHAR),
  算定区分 VARCHAR2(2 CHAR),
  初回算定チェック VARCHAR2(1 CHAR),
  補足給付対象 VARCHAR2(1 CHAR),
  基本分類ＣＤ NUMBER(5),
  特定入所負担段階条件 VARCHAR2(20 CHAR),
  食事区分リスト VARCHAR2(100 CHAR),
  社会資源種類リスト VARCHAR2(200 CHAR),
  空床利用チェック VARCHAR2(1 CHAR),
  順位 NUMBER(5),
  算定項目略称１ VARCHAR2(40 CHAR),
  算定項目略称２ VARCHAR2(40 CHAR),
  備考 VARCHAR2(200 CHAR),
  KK事業所ＣＤ NUMBER(10),
  KK利用料金ＣＤ NUMBER(10),
  CONSTRAINT BASIC_M事業所算定項目_PK PRIMARY KEY (事業所ＣＤ, 社会資源ＣＤ, 算定項目ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.M事業所利用料金 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  利用料金ＣＤ NUMBER(10) NOT NULL,
  適用開始年月日 DATE NOT NULL,
  適用終了年月日 DATE,
  利用料金名 VARCHAR2(60 CHAR),
  基本分類ＣＤ NUMBER(5),
  単価 NUMBER(10),
  補足給付対象 VARCHAR2(1 CHAR),
  順位 NUMBER(5),
  略称１ VARCHAR2(20 CHAR),
  略称２ VARCHAR2(20 CHAR),
  利用料金名変更可否 VARCHAR2(1 CHAR),
  利用料金種別 VARCHAR2(4 CHAR),
  算定単位 VARCHAR2(2 CHAR),
  単価表示桁区分 VARCHAR2(1 CHAR),
  端数処理区分 VARCHAR2(1 CHAR),
  単価種別 VARCHAR2(1 CHAR),
  単位ＣＤ VARCHAR2(2 CHAR),
  法人軽減対象 VARCHAR2(1 CHAR),
  医療費控除対象 VARCHAR2(1 CHAR),
  消費税対象 VARCHAR2(1 CHAR),
  内消費税額 NUMBER(12,3),
  集計期間区分 VARCHAR2(1 CHAR),
  集計期間加減月数 NUMBER(3),
  集計期間集計月数 NUMBER(3),
  連携ＣＤ VARCHAR2(20 CHAR),
  退去時最低支払非適用 VARCHAR2(1 CHAR),
  他請求先請求方法 NUMBER(3),
  入院時最低支払非適用 VARCHAR2(1 CHAR),
  最低支払入院日数 NUMBER(3),
  利用料金種別枝番 NUMBER(3),
  グループ化区分 NUMBER(3),
  CONSTRAINT BASIC_M事業所利用料金_PK PRIMARY KEY (事業所ＣＤ, 社会資源ＣＤ, 利用料金ＣＤ, 適用開始年月日)
)
/
CREATE TABLE BASIC.標準サービス事業者 (
  支援事業者ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  CONSTRAINT BASIC_標準サービス事業者_PK PRIMARY KEY (支援事業者ＣＤ, 社会資源ＣＤ, サービス機関ＣＤ)
)
/
-- The note requirements of service lines from April 2018: per service kind, item (empty: any) and resource, an optional further condition over the partial items of the code, what the note must state, and the period the rule is valid
CREATE TABLE BASIC.サービス種類摘要条件 (
  サービス種類コード VARCHAR2(2 CHAR) NOT NULL,
  サービス項目コード VARCHAR2(4 CHAR),
  社会資源ＣＤ NUMBER(5),
  範囲指定条件 VARCHAR2(400 CHAR),
  エラー項目 VARCHAR2(100 CHAR),
  エラー内容 VARCHAR2(200 CHAR),
  適用開始日 DATE,
  適用終了日 DATE
)
/
CREATE TABLE BASIC.サービス項目部分Ｍ (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  桁番号 NUMBER(1) NOT NULL,
  選択肢ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  部分項目ＣＤ VARCHAR2(4 CHAR),
  社会資源種類ＣＤ NUMBER(5),
  社会資源種類ⅡＣＤ NUMBER(5),
  社会資源種類ⅢＣＤ NUMBER(5),
  社会資源種類ⅣＣＤ NUMBER(5),
  施設等区分ＣＤ NUMBER(5),
  施設等区分ⅡＣＤ NUMBER(5),
  人員配置区分ＣＤ NUMBER(5),
  人員配置区分ⅡＣＤ NUMBER(5),
  体制設備区分ⅠＣＤ NUMBER(5),
  体制設備ⅠＣＤ NUMBER(5),
  体制設備区分ⅡＣＤ NUMBER(5),
  体制設備ⅡＣＤ NUMBER(5),
  体制設備区分ⅢＣＤ NUMBER(5),
  体制設備ⅢＣＤ NUMBER(5),
  体制設備区分ⅣＣＤ NUMBER(5),
  体制設備ⅣＣＤ NUMBER(5),
  時間単位最小 NUMBER(5),
  時間単位最大 NUMBER(5),
  時間単位最小2 NUMBER(5),
  時間単位最大2 NUMBER(5),
  時間帯開始 NUMBER(4),
  時間帯終了 NUMBER(4),
  時間帯開始Ⅱ NUMBER(4),
  時間帯終了Ⅱ NUMBER(4),
  算定項目ⅠＣＤ NUMBER(5),
  算定項目ⅡＣＤ NUMBER(5),
  算定項目ⅢＣＤ NUMBER(5),
  算定項目ⅣＣＤ NUMBER(5),
  算定項目ⅤＣＤ NUMBER(5),
  算定項目ⅥＣＤ NUMBER(5),
  算定項目ⅦＣＤ NUMBER(5),
  要介護状態区分ＣＤ NUMBER(3),
  要介護状態区分ⅡＣＤ NUMBER(3),
  要介護状態区分ⅢＣＤ NUMBER(3),
  旧措置 VARCHAR2(1 CHAR),
  算定変数ⅢＣＤ NUMBER(5),
  きざみ基準時間 NUMBER(5),
  きざみ時間 NUMBER(5),
  限度額有無 NUMBER(1),
  計算式ＣＤ NUMBER(5),
  利用票表示有無 VARCHAR2(1 CHAR),
  介護内容種別 VARCHAR2(2 CHAR),
  給付率 NUMBER(3),
  算定対象外 VARCHAR2(1 CHAR),
  部分項目名 VARCHAR2(100 CHAR),
  CONSTRAINT BASIC_サービス項目部分Ｍ_PK PRIMARY KEY (社会資源ＣＤ, 桁番号, 選択肢ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.介護マスタVIEW (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  "０１サービス種類CD" VARCHAR2(2 CHAR) NOT NULL,
  "０２サービス項目CD" VARCHAR2(4 CHAR) NOT NULL,
  "０３履歴番号" NUMBER(3) NOT NULL,
  "０４適用開始年月日" VARCHAR2(8 CHAR) NOT NULL,
  "０５適用終了年月日" VARCHAR2(8 CHAR),
  "０６サービス略称" VARCHAR2(100 CHAR),
  "０７単位数" NUMBER(6),
  "０８単位数識別" VARCHAR2(2 CHAR),
  "０９算定単位" VARCHAR2(2 CHAR),
  "１０きざみ値下限" NUMBER(5),
  "１１きざみ値上限" NUMBER(5),
  "１２きざみ幅" NUMBER(5),
  "１４きざみ単位数" VARCHAR2(6 CHAR),
  "１５合成識別区分" VARCHAR2(1 CHAR),
  "１８予備" VARCHAR2(2 CHAR),
  "３６介護内容区分" VARCHAR2(2 CHAR),
  "４０基本サービスCD" VARCHAR2(6 CHAR),
  "４１注加減算コード１" VARCHAR2(6 CHAR),
  "４２注加減算コード２" VARCHAR2(6 CHAR),
  "４３注加減算コード３" VARCHAR2(6 CHAR),
  "４４注加減算コード４" VARCHAR2(6 CHAR),
  "４５注加減算コード５" VARCHAR2(6 CHAR),
  "４６注加減算コード６" VARCHAR2(6 CHAR),
  "４７注加減算コード７" VARCHAR2(6 CHAR),
  "４８注加減算コード８" VARCHAR2(6 CHAR),
  "４９注加減算コード９" VARCHAR2(6 CHAR),
  "５０注加減算コード10" VARCHAR2(6 CHAR),
  "５１予備" VARCHAR2(2 CHAR),
  "５２予備" VARCHAR2(2 CHAR),
  "８２支給限度額対区分" VARCHAR2(2 CHAR),
  "８３算定期間時期" VARCHAR2(2 CHAR),
  "８４回数日数" NUMBER(3),
  "８５特別地域加算" VARCHAR2(1 CHAR),
  "１０３送迎体制" VARCHAR2(1 CHAR),
  給付率 VARCHAR2(3 CHAR),
  "１６定超人欠識別区分" VARCHAR2(2 CHAR),
  CONSTRAINT BASIC_介護マスタVIEW_PK PRIMARY KEY (社会資源ＣＤ, "０１サービス種類CD", "０２サービス項目CD", "０３履歴番号", "０４適用開始年月日")
)
/
CREATE TABLE BASIC.注加減算マスタ (
  "０１サービス種類ＣＤ" VARCHAR2(2 CHAR) NOT NULL,
  "０２連番" VARCHAR2(4 CHAR) NOT NULL,
  "０４適用開始年月日" VARCHAR2(8 CHAR) NOT NULL,
  "０５適用終了年月日" VARCHAR2(8 CHAR),
  "０６コード名称" VARCHAR2(100 CHAR),
  "０７注加減算単位数" NUMBER(6),
  "０８注加減算単位識別" VARCHAR2(2 CHAR),
  "０３履歴番号" VARCHAR2(3 CHAR),
  CONSTRAINT BASIC_注加減算マスタ_PK PRIMARY KEY ("０１サービス種類ＣＤ", "０２連番", "０４適用開始年月日")
)
/
CREATE TABLE BASIC.M市町村介護サービス (
  市町村ＣＤ NUMBER(6) NOT NULL,
  サービス種類ＣＤ VARCHAR2(2 CHAR) NOT NULL,
  サービス項目ＣＤ VARCHAR2(4 CHAR) NOT NULL,
  適用開始年月日 VARCHAR2(8 CHAR) NOT NULL,
  適用終了年月日 VARCHAR2(8 CHAR),
  単位数 NUMBER(6),
  CONSTRAINT BASIC_M市町村介護サービス_PK PRIMARY KEY (市町村ＣＤ, サービス種類ＣＤ, サービス項目ＣＤ, 適用開始年月日)
)
/
CREATE TABLE BASIC.M区分支給限度基準額 (
  要介護状態区分ＣＤ NUMBER(3) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  区分支給限度目安 NUMBER(10),
  CONSTRAINT BASIC_M区分支給限度基準額_PK PRIMARY KEY (要介護状態区分ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.Mレセプト様式 (
  様式ＣＤ NUMBER(5) NOT NULL,
  適用開始月 NUMBER(6) NOT NULL,
  適用終了月 NUMBER(6),
  様式区分 VARCHAR2(2 CHAR),
  様式番号 VARCHAR2(10 CHAR),
  様式親番 VARCHAR2(4 CHAR),
  様式枝番 VARCHAR2(4 CHAR),
  給付区分 VARCHAR2(1 CHAR),
  様式名 VARCHAR2(100 CHAR),
  CONSTRAINT BASIC_Mレセプト様式_PK PRIMARY KEY (様式ＣＤ, 適用開始月)
)
/
CREATE TABLE BASIC.Mレセプト社会資源 (
  様式ＣＤ NUMBER(5) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  適用開始月 NUMBER(6) NOT NULL,
  適用終了月 NUMBER(6),
  サービス種類コード VARCHAR2(2 CHAR),
  SYSTEM_CD NUMBER(5),
  SYSTEM_SEQNO NUMBER(5),
  CONSTRAINT BASIC_Mレセプト社会資源_PK PRIMARY KEY (様式ＣＤ, 社会資源ＣＤ, 適用開始月)
)
/
CREATE TABLE BASIC.社会資源別単価マスタ (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  体制設備区分ＣＤ NUMBER(5) NOT NULL,
  体制設備ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  単価分子 NUMBER(10),
  単価分母 NUMBER(10),
  CONSTRAINT BASIC_社会資源別単価マスタ_PK PRIMARY KEY (社会資源ＣＤ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.SO食事 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  食事ID NUMBER(7),
  異動日 DATE,
  居室ID NUMBER(7)
)
/
CREATE TABLE BASIC.SO食事一括欠食適用日 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  食事ID NUMBER(7)
)
/
CREATE TABLE BASIC.SO食事摂食適用日 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  食事ID NUMBER(7)
)
/
CREATE TABLE BASIC.SO食数集計表 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  食事ID NUMBER(7)
)
/
-- The fee-revision updater: patch markers, the database's release, and the masters its revisions keep
CREATE TABLE BASIC.UPDATEBROCK (
  SYSTEM_CD NUMBER(5) NOT NULL,
  SYSTEM_SEQNO NUMBER(5) NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  UPDNO NUMBER(5) NOT NULL,
  CONSTRAINT BASIC_UPDATEBROCK_PK PRIMARY KEY (SYSTEM_CD, SYSTEM_SEQNO, SEQNO, UPDNO)
)
/
CREATE TABLE BASIC.ＺＸリリース情報 (
  BUILDNUMBER NUMBER(5) NOT NULL,
  COPYRIGHT VARCHAR2(100 CHAR)
)
/
CREATE TABLE BASIC.M市町村別地域区分 (
  市町村ＣＤ NUMBER(6) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  地域区分ＣＤ NUMBER(3),
  都道府県名 VARCHAR2(10 CHAR),
  市町村名 VARCHAR2(40 CHAR),
  旧地域区分ＣＤ NUMBER(3),
  CONSTRAINT BASIC_M市町村別地域区分_PK PRIMARY KEY (市町村ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.MF平均上限価格 (
  商品コード VARCHAR2(20 CHAR) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  全国平均貸与価格 NUMBER(7),
  貸与価格上限 NUMBER(7),
  CONSTRAINT BASIC_MF平均上限価格_PK PRIMARY KEY (商品コード, 適用開始日)
)
/
CREATE TABLE BASIC.M外部利用型上限数 (
  要介護状態区分ＣＤ NUMBER(3) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  上限単位数 NUMBER(7),
  CONSTRAINT BASIC_M外部利用型上限数_PK PRIMARY KEY (要介護状態区分ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.Mヘルプトピック (
  TOPICID VARCHAR2(20) NOT NULL,
  HELPCONTEXT NUMBER(9),
  TOPICNAME VARCHAR2(100),
  CONSTRAINT BASIC_Mヘルプトピック_PK PRIMARY KEY (TOPICID)
)
/
CREATE TABLE BASIC.Mヘルプ関連 (
  MODULEID VARCHAR2(20) NOT NULL,
  FORMNAME VARCHAR2(64) NOT NULL,
  COMPONENTNAME VARCHAR2(64) NOT NULL,
  TOPICID VARCHAR2(20),
  CONSTRAINT BASIC_Mヘルプ関連_PK PRIMARY KEY (MODULEID, FORMNAME, COMPONENTNAME)
)
/
CREATE TABLE BASIC.BACKUP_ENV (
  IS_MSG VARCHAR2(1 CHAR),
  BACKUP_DIR VARCHAR2(400 CHAR),
  MOVE_DIR VARCHAR2(400 CHAR),
  MSG_TARGET VARCHAR2(400 CHAR),
  MSG_DAYS NUMBER(5),
  SAVE_CNT NUMBER(5),
  LOG_SAVE_CNT NUMBER(5),
  TOOL_PATH VARCHAR2(400 CHAR),
  TOOL_PARAMS VARCHAR2(2000 CHAR),
  SUCCESS_MSG VARCHAR2(400 CHAR),
  IS_FILEMOVE VARCHAR2(1 CHAR),
  IS_COMPRESS VARCHAR2(1 CHAR)
)
/
CREATE TABLE BASIC.BACKUP_PLAN (
  SEQNO NUMBER(7) NOT NULL,
  TERMINAL VARCHAR2(100 CHAR),
  OSUSER VARCHAR2(100 CHAR),
  SYOKUIN_CD NUMBER(10),
  SYOKUIN_NAME VARCHAR2(60 CHAR),
  WEEKDAY_LIST VARCHAR2(100 CHAR),
  TIME NUMBER(4),
  ENABLED VARCHAR2(1 CHAR),
  EXPLANATION VARCHAR2(400 CHAR),
  ENTRY_DATETIME DATE,
  REBOOT VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_BACKUP_PLAN_PK PRIMARY KEY (SEQNO)
)
/
CREATE TABLE BASIC.BACKUP_LOG (
  START_DATETIME DATE,
  END_DATETIME DATE,
  TERMINAL VARCHAR2(100 CHAR),
  OSUSER VARCHAR2(100 CHAR),
  REQUEST_TERMINAL VARCHAR2(100 CHAR),
  REQUEST_OSUSER VARCHAR2(100 CHAR),
  SYOKUIN_CD NUMBER(10),
  SYOKUIN_NAME VARCHAR2(60 CHAR),
  BUILD_NUMBER VARCHAR2(40 CHAR),
  ST_BACKUP NUMBER(3),
  ST_COMPRESS NUMBER(3),
  ST_FILEMOVE NUMBER(3),
  FILE_PATH VARCHAR2(400 CHAR),
  FILEMOVE_PATH VARCHAR2(400 CHAR),
  PASTDAYS NUMBER(5),
  FILESIZE NUMBER(15,2),
  COMP_FILESIZE NUMBER(15,2),
  RUN_RESULT NUMBER(3),
  ERROR_LOG VARCHAR2(4000 CHAR),
  STOPPED NUMBER(3),
  REBOOT NUMBER(3)
)
/
-- Remote-desktop logons of the access control
CREATE TABLE BASIC.RDS_LOGONINFO (
  OSUSER VARCHAR2(100 CHAR) NOT NULL,
  OSUSER_DISP VARCHAR2(100 CHAR),
  LOGON_SCRIPT_DONE VARCHAR2(1 CHAR),
  INIT_LOGONTIME DATE,
  LAST_LOGONTIME DATE,
  LAST_DOMAINNAME VARCHAR2(100 CHAR),
  LAST_CLIENTADDRESS VARCHAR2(40 CHAR),
  LAST_CLIENTNAME VARCHAR2(100 CHAR),
  CONSTRAINT BASIC_RDS_LOGONINFO_PK PRIMARY KEY (OSUSER)
)
/
-- Postal codes: the address lookup of the postal-code edit and the postal code found from an address
CREATE TABLE BASIC.郵便番号マスタ (
  郵便番号 VARCHAR2(7 CHAR) NOT NULL,
  都道府県名 VARCHAR2(10 CHAR) NOT NULL,
  市区町村名 VARCHAR2(40 CHAR) NOT NULL,
  町域名 VARCHAR2(80 CHAR)
)
/
CREATE INDEX BASIC_郵便番号マスタ_IX1 ON BASIC.郵便番号マスタ (郵便番号)
/
CREATE INDEX BASIC_郵便番号マスタ_IX2 ON BASIC.郵便番号マスタ (都道府県名)
/
-- Special and specific medical treatments of care facilities: the national code tables and each organisation's frequently used entries
CREATE TABLE BASIC.介護特定診療マスタ (
  ０１サービス種類CD VARCHAR2(2 CHAR) NOT NULL,
  ０２識別番号 VARCHAR2(4 CHAR) NOT NULL,
  ０３履歴番号 VARCHAR2(2 CHAR) NOT NULL,
  ０４適用開始年月日 VARCHAR2(8 CHAR),
  ０５適用終了年月日 VARCHAR2(8 CHAR),
  ０６介護特定診療名称 VARCHAR2(100 CHAR),
  ０７単位数 NUMBER(6),
  ０８単位数識別 VARCHAR2(2 CHAR),
  ０９算定単位 VARCHAR2(2 CHAR),
  １０合成識別区分 VARCHAR2(1 CHAR),
  １１介護特定診療区分 NUMBER(3),
  １２介護特定診療項目 NUMBER(3),
  １３算定期間時期 VARCHAR2(2 CHAR),
  １４回数日数 NUMBER(3),
  １５摘要入力区分 VARCHAR2(1 CHAR),
  １６初回入力方法 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_介護特定診療マスタ_PK PRIMARY KEY (０１サービス種類CD, ０２識別番号, ０３履歴番号)
)
/
CREATE TABLE BASIC.介護特別診療マスタ (
  ０１サービス種類CD VARCHAR2(2 CHAR) NOT NULL,
  ０２識別番号 VARCHAR2(4 CHAR) NOT NULL,
  ０３履歴番号 VARCHAR2(2 CHAR) NOT NULL,
  ０４適用開始年月日 VARCHAR2(8 CHAR),
  ０５適用終了年月日 VARCHAR2(8 CHAR),
  ０６介護特定診療名称 VARCHAR2(100 CHAR),
  ０７単位数 NUMBER(6),
  ０８単位数識別 VARCHAR2(2 CHAR),
  ０９算定単位 VARCHAR2(2 CHAR),
  １０合成識別区分 VARCHAR2(1 CHAR),
  １１介護特定診療区分 NUMBER(3),
  １２介護特定診療項目 NUMBER(3),
  １３算定期間時期 VARCHAR2(2 CHAR),
  １４回数日数 NUMBER(3),
  １５摘要入力区分 VARCHAR2(1 CHAR),
  １６初回入力方法 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_介護特別診療マスタ_PK PRIMARY KEY (０１サービス種類CD, ０２識別番号, ０３履歴番号)
)
/
CREATE TABLE BASIC.介護特別診療マスタ2 (
  ０１サービス種類CD VARCHAR2(2 CHAR) NOT NULL,
  ０２識別番号 VARCHAR2(4 CHAR) NOT NULL,
  ０３履歴番号 VARCHAR2(2 CHAR) NOT NULL,
  ０４適用開始年月日 VARCHAR2(8 CHAR),
  ０５適用終了年月日 VARCHAR2(8 CHAR),
  ０６介護特定診療名称 VARCHAR2(100 CHAR),
  ０７単位数 NUMBER(6),
  ０８単位数識別 VARCHAR2(2 CHAR),
  ０９算定単位 VARCHAR2(2 CHAR),
  １０合成識別区分 VARCHAR2(1 CHAR),
  １１介護特定診療区分 NUMBER(3),
  １２介護特定診療項目 NUMBER(3),
  １３算定期間時期 VARCHAR2(2 CHAR),
  １４回数日数 NUMBER(3),
  １５摘要入力区分 VARCHAR2(1 CHAR),
  １６初回入力方法 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_介護特別診療マスタ2_PK PRIMARY KEY (０１サービス種類CD, ０２識別番号, ０３履歴番号)
)
/
CREATE TABLE BASIC.サービス機関特定診療 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  識別番号 VARCHAR2(4 CHAR) NOT NULL,
  順位 NUMBER(5),
  よく使う項目 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_サービス機関特定診療_PK PRIMARY KEY (サービス機関ＣＤ, 識別番号)
)
/
-- Recipient business masters: the recipient's personal, account and addition columns, its child records (family, certifications, public expense, reductions, usage, illness, accounts, pictures), the staff members' recipient selection history and the municipalities' reduction rounding
CREATE TABLE BASIC.高額サービス費 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  開始年月日 DATE NOT NULL,
  終了年月日 DATE,
  高額サービス区分 VARCHAR2(1 CHAR),
  所得区分ＣＤ NUMBER(3),
  上限額 NUMBER(10),
  代理受領有無 VARCHAR2(1 CHAR),
  内容 VARCHAR2(100 CHAR),
  CONSTRAINT BASIC_高額サービス費_PK PRIMARY KEY (ＩＤ番号, 開始年月日)
)
/
CREATE TABLE BASIC.利用者社会福祉減免 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  適用年月日 DATE NOT NULL,
  有効期限 DATE,
  減免率 NUMBER(3),
  内容 VARCHAR2(100 CHAR),
  CONSTRAINT BASIC_利用者社会福祉減免_PK PRIMARY KEY (ＩＤ番号, 適用年月日)
)
/
CREATE TABLE BASIC.利用者疾病状況 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  ＳＥＱＮＯ NUMBER(5) NOT NULL,
  傷病名 VARCHAR2(100 CHAR),
  備考 VARCHAR2(2000 CHAR),
  発病年月日区分 VARCHAR2(2 CHAR),
  発病年月日日付 DATE,
  発病年月日文字 VARCHAR2(40 CHAR),
  治癒年月日区分 VARCHAR2(2 CHAR),
  治癒年月日日付 DATE,
  治癒年月日文字 VARCHAR2(40 CHAR),
  治癒有無 VARCHAR2(2 CHAR),
  医療機関名 VARCHAR2(100 CHAR),
  医師名 VARCHAR2(60 CHAR),
  主治医有無 VARCHAR2(2 CHAR),
  ＴＥＬ１ VARCHAR2(6 CHAR),
  ＴＥＬ２ VARCHAR2(6 CHAR),
  ＴＥＬ３ VARCHAR2(6 CHAR),
  経過区分 VARCHAR2(2 CHAR),
  治療内容 VARCHAR2(2000 CHAR),
  順位 NUMBER(5),
  CONSTRAINT BASIC_利用者疾病状況_PK PRIMARY KEY (ＩＤ番号, ＳＥＱＮＯ)
)
/
-- The shared bank master: banks by code ("9900" is Japan Post Bank) and their branches
CREATE TABLE BASIC.銀行テーブル (
  銀行コード VARCHAR2(4 CHAR) NOT NULL,
  銀行カナ VARCHAR2(60 CHAR),
  銀行名 VARCHAR2(60 CHAR),
  CONSTRAINT BASIC_銀行テーブル_PK PRIMARY KEY (銀行コード)
)
/
CREATE TABLE BASIC.支店テーブル (
  銀行コード VARCHAR2(4 CHAR) NOT NULL,
  支店コード VARCHAR2(3 CHAR) NOT NULL,
  支店カナ VARCHAR2(60 CHAR),
  支店名 VARCHAR2(60 CHAR),
  CONSTRAINT BASIC_支店テーブル_PK PRIMARY KEY (銀行コード, 支店コード)
)
/
CREATE TABLE BASIC.R利用者口座情報 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  利用者口座ＣＤ NUMBER(5) NOT NULL,
  口座区分 VARCHAR2(2 CHAR),
  銀行コード VARCHAR2(4 CHAR),
  支店コード VARCHAR2(3 CHAR),
  預金種目 VARCHAR2(2 CHAR),
  口座番号 VARCHAR2(20 CHAR),
  通帳記号 VARCHAR2(10 CHAR),
  郵貯口座番号 VARCHAR2(10 CHAR),
  口座名義人 VARCHAR2(100 CHAR),
  顧客番号 VARCHAR2(20 CHAR),
  使用区分 VARCHAR2(2 CHAR),
  通帳記号_口振 VARCHAR2(10 CHAR),
  郵貯口座番号_口振 VARCHAR2(10 CHAR),
  口振使用区分 VARCHAR2(1 CHAR),
  順位 NUMBER(5),
  CONSTRAINT BASIC_R利用者口座情報_PK PRIMARY KEY (ＩＤ番号, 利用者口座ＣＤ)
)
/
CREATE TABLE BASIC.要介護者写真 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  顔写真 BLOB,
  画像形式 NUMBER(3),
  CONSTRAINT BASIC_要介護者写真_PK PRIMARY KEY (ＩＤ番号)
)
/
CREATE TABLE BASIC.M職員別選択利用者 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  職員ＣＤ NUMBER(10) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  最終選択日時 DATE,
  CONSTRAINT BASIC_M職員別選択利用者_PK PRIMARY KEY (サービス機関ＣＤ, 職員ＣＤ, ＩＤ番号)
)
/
CREATE TABLE BASIC.RI公費負担上限管理 (
  提供年月 NUMBER(6) NOT NULL,
  サービス機関ID NUMBER(10) NOT NULL,
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  公費負担医療等ID NUMBER(5) NOT NULL,
  自己負担上限額 NUMBER(10),
  他自己負担合計額 NUMBER(10),
  明細管理有無 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_RI公費負担上限管理_PK PRIMARY KEY (提供年月, サービス機関ID, 利用者ID, 公費負担医療等ID)
)
/
CREATE TABLE BASIC.RI公費負担上限明細 (
  提供年月 NUMBER(6) NOT NULL,
  サービス機関ID NUMBER(10) NOT NULL,
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  公費負担医療等ID NUMBER(5) NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  日付 DATE,
  機関名 VARCHAR2(100 CHAR),
  費用額 NUMBER(10),
  自己負担額 NUMBER(10),
  順位 NUMBER(5),
  自他区分 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_RI公費負担上限明細_PK PRIMARY KEY (提供年月, サービス機関ID, 利用者ID, 公費負担医療等ID, SEQNO)
)
/
CREATE TABLE BASIC.AS素材 (
  識別ＩＤ VARCHAR2(4 CHAR) NOT NULL,
  素材ＳＥＱ NUMBER(10) NOT NULL,
  名称 VARCHAR2(100 CHAR),
  オブジェクトタイプ VARCHAR2(1 CHAR),
  素材分類リスト VARCHAR2(400 CHAR),
  コンポーネント情報 VARCHAR2(4000 CHAR),
  リサイズタイプ NUMBER(3),
  表示区分 VARCHAR2(2 CHAR),
  構成ID NUMBER(10),
  順位 NUMBER(10),
  CONSTRAINT BASIC_AS素材_PK PRIMARY KEY (識別ＩＤ, 素材ＳＥＱ)
)
/
CREATE TABLE BASIC.AS素材イメージ (
  識別ＩＤ VARCHAR2(4 CHAR) NOT NULL,
  素材ＳＥＱ NUMBER(10) NOT NULL,
  イメージ BLOB,
  CONSTRAINT BASIC_AS素材イメージ_PK PRIMARY KEY (識別ＩＤ, 素材ＳＥＱ)
)
/
CREATE TABLE BASIC.R家族構成図 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  画像 BLOB,
  伸縮有無 VARCHAR2(1 CHAR),
  家族関係状況 VARCHAR2(4000 CHAR),
  CONSTRAINT BASIC_R家族構成図_PK PRIMARY KEY (ＩＤ番号)
)
/
CREATE TABLE BASIC.R家族構成図素材 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  ＳＥＱ NUMBER(10) NOT NULL,
  オブジェクトタイプ VARCHAR2(2 CHAR),
  素材ＳＥＱ NUMBER(10),
  コンポーネント情報 CLOB,
  順位 NUMBER(10),
  -- Columns the system recipient record also keeps
  回転数 NUMBER(3),
  CONSTRAINT BASIC_R家族構成図素材_PK PRIMARY KEY (ＩＤ番号, ＳＥＱ)
)
/
CREATE TABLE BASIC.R家族構成合成IMG (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  合成イメージ BLOB,
  CONSTRAINT BASIC_R家族構成合成IMG_PK PRIMARY KEY (ＩＤ番号)
)
/
CREATE TABLE BASIC.要介護者関連画像 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  SEQ NUMBER(5) NOT NULL,
  画像形式 NUMBER(1),
  画像種類ＣＤ VARCHAR2(4 CHAR),
  伸縮有無 VARCHAR2(1 CHAR),
  タイトル VARCHAR2(100 CHAR),
  画像 BLOB,
  メモ VARCHAR2(2000 CHAR),
  CONSTRAINT BASIC_要介護者関連画像_PK PRIMARY KEY (ＩＤ番号, SEQ)
)
/
CREATE TABLE BASIC.R介護予防者マスタ (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  作成担当者ＣＤ NUMBER(10),
  障害等認定 VARCHAR2(100 CHAR),
  自宅有無 VARCHAR2(1 CHAR),
  借家有無 VARCHAR2(1 CHAR),
  一戸建て有無 VARCHAR2(1 CHAR),
  集合住宅有無 VARCHAR2(1 CHAR),
  自室有無 VARCHAR2(1 CHAR),
  自室回数 NUMBER(3),
  住宅改修有無 VARCHAR2(1 CHAR),
  経済状況 VARCHAR2(2000 CHAR),
  今までの生活 VARCHAR2(2000 CHAR),
  一日の生活 VARCHAR2(2000 CHAR),
  趣味 VARCHAR2(2000 CHAR),
  友人関係 VARCHAR2(2000 CHAR),
  スケジュール時間 VARCHAR2(2000 CHAR),
  スケジュール本人 VARCHAR2(2000 CHAR),
  スケジュール介護者 VARCHAR2(2000 CHAR),
  公的サービス VARCHAR2(2000 CHAR),
  非公的サービス VARCHAR2(2000 CHAR),
  同意年月日 DATE,
  同意有無 VARCHAR2(1 CHAR),
  相談日 DATE,
  相談方法ＣＤ VARCHAR2(2 CHAR),
  相談方法その他 VARCHAR2(100 CHAR),
  相談回数区分 VARCHAR2(2 CHAR),
  前回相談日 DATE,
  来所者名 VARCHAR2(40 CHAR),
  来所者住所１ VARCHAR2(100 CHAR),
  来所者住所２ VARCHAR2(100 CHAR),
  来所者ＴＥＬ１ VARCHAR2(6 CHAR),
  来所者ＴＥＬ２ VARCHAR2(6 CHAR),
  来所者ＴＥＬ３ VARCHAR2(6 CHAR),
  来所者続柄ＣＤ VARCHAR2(2 CHAR),
  本人現況ＣＤ VARCHAR2(2 CHAR),
  入院施設名 VARCHAR2(100 CHAR),
  CONSTRAINT BASIC_R介護予防者マスタ_PK PRIMARY KEY (ＩＤ番号)
)
/
CREATE TABLE BASIC.R介護予防者Ｍ履歴 (
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  履歴ＮＯ NUMBER(5) NOT NULL,
  整理番号 VARCHAR2(20 CHAR),
  介護予防区分 VARCHAR2(2 CHAR),
  作成担当者ＣＤ NUMBER(10),
  障害等認定 VARCHAR2(100 CHAR),
  自宅有無 VARCHAR2(1 CHAR),
  借家有無 VARCHAR2(1 CHAR),
  一戸建て有無 VARCHAR2(1 CHAR),
  集合住宅有無 VARCHAR2(1 CHAR),
  自室有無 VARCHAR2(1 CHAR),
  自室回数 NUMBER(3),
  住宅改修有無 VARCHAR2(1 CHAR),
  経済状況 VARCHAR2(2000 CHAR),
  今までの生活 VARCHAR2(2000 CHAR),
  一日の生活 VARCHAR2(2000 CHAR),
  趣味 VARCHAR2(2000 CHAR),
  友人関係 VARCHAR2(2000 CHAR),
  スケジュール時間 VARCHAR2(2000 CHAR),
  スケジュール本人 VARCHAR2(2000 CHAR),
  スケジュール介護者 VARCHAR2(2000 CHAR),
  公的サービス VARCHAR2(2000 CHAR),
  非公的サービス VARCHAR2(2000 CHAR),
  同意年月日 DATE,
  同意有無 VARCHAR2(1 CHAR),
  相談日 DATE,
  相談方法ＣＤ VARCHAR2(2 CHAR),
  相談方法その他 VARCHAR2(100 CHAR),
  相談回数区分 VARCHAR2(2 CHAR),
  前回相談日 DATE,
  来所者名 VARCHAR2(40 CHAR),
  来所者住所１ VARCHAR2(100 CHAR),
  来所者住所２ VARCHAR2(100 CHAR),
  来所者ＴＥＬ１ VARCHAR2(6 CHAR),
  来所者ＴＥＬ２ VARCHAR2(6 CHAR),
  来所者ＴＥＬ３ VARCHAR2(6 CHAR),
  来所者続柄ＣＤ VARCHAR2(2 CHAR),
  本人現況ＣＤ VARCHAR2(2 CHAR),
  入院施設名 VARCHAR2(100 CHAR),
  作成年月日 DATE,
  基本チェック履歴ＮＯ NUMBER(5),
  要介護認定ＮＯ VARCHAR2(20 CHAR),
  事業対象者有無 VARCHAR2(1 CHAR),
  基本CHKサービス機関ID NUMBER(10),
  CONSTRAINT BASIC_R介護予防者Ｍ履歴_PK PRIMARY KEY (ＩＤ番号, 履歴ＮＯ)
)
/
CREATE TABLE BASIC.M特入負担限度額 (
  利用者負担段階ＣＤ VARCHAR2(1 CHAR) NOT NULL,
  利用者負担段階名称 VARCHAR2(40 CHAR),
  食費負担限度額 NUMBER(10),
  ユニット型個室 NUMBER(10),
  ユ個室201204 NUMBER(10),
  ユニット型準個室 NUMBER(10),
  従来型個室福祉 NUMBER(10),
  従来型個室医療 NUMBER(10),
  多床室 NUMBER(10),
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  CONSTRAINT BASIC_M特入負担限度額_PK PRIMARY KEY (利用者負担段階ＣＤ, 適用開始日)
)
/
-- The residents' care basic information entered as events: the event's history row and the standard values of care-record items it holds, each valid for a period
CREATE TABLE BASIC.RK介護基本履歴 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  CONSTRAINT BASIC_RK介護基本履歴_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RK介護基本 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  ケア記録項目ID NUMBER(7) NOT NULL,
  汎用項目ID NUMBER(7),
  適用開始日 DATE,
  適用終了日 DATE,
  記録数区分 NUMBER(1),
  記録値TEXT VARCHAR2(4000 CHAR),
  記録値NUM NUMBER(20,5),
  記録値TEXT2 VARCHAR2(4000 CHAR),
  記録値NUM2 NUMBER(20,5),
  CONSTRAINT BASIC_RK介護基本_PK PRIMARY KEY (運用ID, イベント日, イベントID, ケア記録項目ID)
)
/
-- Care-need certifications entered as events: the event that carries each certification, and the application, survey and decision details of the certification history
CREATE TABLE BASIC.RK要介護認定情報 (
  運用ID NUMBER(10) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  ＳＥＱＮＯ NUMBER(5),
  交付年月日 DATE,
  CONSTRAINT BASIC_RK要介護認定情報_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RI異動 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  異動日 DATE,
  備考 VARCHAR2(400 CHAR),
  開始サービス機関ID NUMBER(10),
  開始居室ID NUMBER(7),
  開始多床室理由 NUMBER(3),
  終了サービス機関ID NUMBER(10),
  開終サービス機関ID NUMBER(10),
  開終開始年月日 DATE,
  利用区分ID NUMBER(5),
  入院時間 NUMBER(4),
  入院算定区分 VARCHAR2(2 CHAR),
  入院医療機関ID NUMBER(10),
  入院診療科目ID NUMBER(10),
  入院主治医ID NUMBER(10),
  退院時間 NUMBER(4),
  退院算定区分 VARCHAR2(2 CHAR),
  入退院SEQNO NUMBER(7),
  外泊行時間 NUMBER(4),
  外泊行サービス機関ID NUMBER(10),
  外泊行算定区分 VARCHAR2(2 CHAR),
  外泊行外泊先 VARCHAR2(100 CHAR),
  外泊戻時間 NUMBER(4),
  外泊戻サービス機関ID NUMBER(10),
  外泊戻算定区分 VARCHAR2(2 CHAR),
  外泊サービス機関ID NUMBER(10),
  外泊SEQNO NUMBER(7),
  外出開始時間 NUMBER(4),
  外出終了時間 NUMBER(4),
  面会開始時間 NUMBER(4),
  面会終了時間 NUMBER(4),
  面会者 VARCHAR2(100 CHAR),
  転室時間 NUMBER(4),
  転室居室ID NUMBER(7),
  転室多床室理由 NUMBER(3),
  週間サービス機関ID NUMBER(10),
  開始入室時間 NUMBER(4),
  終了退室時間 NUMBER(4),
  初期加算日数 NUMBER(5),
  転室サービス機関ID NUMBER(10),
  開始状況ID NUMBER(5),
  終了状況ID NUMBER(5),
  利用前状況 VARCHAR2(400 CHAR),
  利用後状況 VARCHAR2(400 CHAR),
  開始送迎加算区分 VARCHAR2(1 CHAR),
  終了送迎加算区分 VARCHAR2(1 CHAR),
  退所予定日 DATE,
  連携運用グループID NUMBER(7),
  連携運用事業ID NUMBER(7),
  連携プログラムID NUMBER(7),
  連携イベント日 DATE,
  連携イベントID NUMBER(7),
  届出年月日 DATE,
  請求サービス機関ID NUMBER(10),
  開始事由 VARCHAR2(400 CHAR),
  開始状況 VARCHAR2(400 CHAR),
  終了事由 VARCHAR2(400 CHAR),
  終了状況 VARCHAR2(400 CHAR),
  開始算定区分 VARCHAR2(2 CHAR),
  終了算定区分 VARCHAR2(2 CHAR),
  CONSTRAINT BASIC_RI異動_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RI異動週間履歴 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  サービス機関ID NUMBER(10),
  適用開始日 DATE,
  適用終了日 DATE,
  CONSTRAINT BASIC_RI異動週間履歴_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RI異動利用日履歴 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  サービス機関ID NUMBER(10),
  利用日開始日 DATE,
  利用日終了日 DATE,
  CONSTRAINT BASIC_RI異動利用日履歴_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RI異動利用日 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  利用日ID NUMBER(5) NOT NULL,
  利用日 DATE,
  出欠区分 NUMBER(3),
  社会資源ID NUMBER(10),
  社会資源種類ID NUMBER(5),
  開始時間 NUMBER(4),
  開始時間枝番 NUMBER(3),
  終了時間 NUMBER(4),
  キャンセル理由 VARCHAR2(400 CHAR),
  CONSTRAINT BASIC_RI異動利用日_PK PRIMARY KEY (運用ID, イベント日, イベントID, 利用日ID)
)
/
CREATE TABLE BASIC.RI異動利用日算定 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  利用日ID NUMBER(5) NOT NULL,
  算定項目ID NUMBER(10) NOT NULL,
  CONSTRAINT BASIC_RI異動利用日算定_PK PRIMARY KEY (運用ID, イベント日, イベントID, 利用日ID, 算定項目ID)
)
/
CREATE TABLE BASIC.RI異動一時中止 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  サービス機関ID NUMBER(10),
  開始日 DATE,
  終了日 DATE,
  CONSTRAINT BASIC_RI異動一時中止_PK PRIMARY KEY (運用ID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RK請求情報 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  算定項目ＣＤ VARCHAR2(20 CHAR) NOT NULL,
  サービス機関ＣＤ NUMBER(10),
  適用開始日 DATE,
  適用終了日 DATE,
  記録値TEXT VARCHAR2(400 CHAR),
  記録値NUM NUMBER(12,2),
  起算日 DATE,
  算定終了日 DATE,
  CONSTRAINT BASIC_RK請求情報_PK PRIMARY KEY (運用ID, イベント日, イベントID, 算定項目ＣＤ)
)
/
CREATE TABLE BASIC.RI異動週間 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  社会資源ID NUMBER(10) NOT NULL,
  社会資源種類ID NUMBER(5) NOT NULL,
  パターンID NUMBER(3),
  曜日ID NUMBER(3) NOT NULL,
  指定週 NUMBER(3) NOT NULL,
  間隔 NUMBER(5) NOT NULL,
  開始時間 NUMBER(4) NOT NULL,
  開始時間枝番 NUMBER(3) NOT NULL,
  サービス機関ID NUMBER(10),
  保険給付区分 VARCHAR2(2 CHAR),
  開始日 DATE,
  終了時間 NUMBER(4),
  CONSTRAINT BASIC_RI異動週間_PK PRIMARY KEY (運用ID, イベント日, イベントID, 社会資源ID, 社会資源種類ID, 曜日ID, 指定週, 間隔, 開始時間, 開始時間枝番)
)
/
CREATE TABLE BASIC.RI異動週間算定 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  社会資源ID NUMBER(10) NOT NULL,
  社会資源種類ID NUMBER(5) NOT NULL,
  パターンID NUMBER(3),
  曜日ID NUMBER(3) NOT NULL,
  指定週 NUMBER(3) NOT NULL,
  間隔 NUMBER(5) NOT NULL,
  開始時間 NUMBER(4) NOT NULL,
  開始時間枝番 NUMBER(3) NOT NULL,
  算定項目ID NUMBER(10) NOT NULL,
  開始日 DATE,
  金額 NUMBER(10),
  CONSTRAINT BASIC_RI異動週間算定_PK PRIMARY KEY (運用ID, イベント日, イベントID, 社会資源ID, 社会資源種類ID, 曜日ID, 指定週, 間隔, 開始時間, 開始時間枝番, 算定項目ID)
)
/
CREATE TABLE BASIC.RI異動基本算定変更 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  利用日 DATE,
  社会資源種類ID NUMBER(5),
  CONSTRAINT BASIC_RI異動基本算定変更_PK PRIMARY KEY (運用ID, イベント日, イベントID, SEQNO)
)
/
CREATE TABLE BASIC.RI異動基本変更利用料 (
  運用ID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  算定項目ID NUMBER(10) NOT NULL,
  CONSTRAINT BASIC_RI異動基本変更利用料_PK PRIMARY KEY (運用ID, イベント日, イベントID, SEQNO, 算定項目ID)
)
/
-- The staff master's columns the care-record modules' staff view reads and writes, and the staff members' service-organisation affiliations
CREATE TABLE BASIC.職員所属 (
  職員所属ＣＤ NUMBER(10) NOT NULL,
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  CONSTRAINT BASIC_職員所属_PK PRIMARY KEY (職員所属ＣＤ, サービス機関ＣＤ)
)
/
-- Fee-schedule and charge masters: the care-service masters and the code file, the addition/reduction notes' history, and the social resources' registration columns
CREATE TABLE BASIC.介護サービスマスタ (
  "０１サービス種類CD" VARCHAR2(2 CHAR) NOT NULL,
  "０２サービス項目CD" VARCHAR2(4 CHAR) NOT NULL,
  "０３履歴番号" VARCHAR2(3 CHAR) NOT NULL,
  "０４適用開始年月日" VARCHAR2(8 CHAR) NOT NULL,
  "０５適用終了年月日" VARCHAR2(8 CHAR),
  "０６サービス略称" VARCHAR2(100 CHAR),
  "０７単位数" NUMBER(6),
  "０８単位数識別" VARCHAR2(2 CHAR),
  "０９算定単位" VARCHAR2(2 CHAR),
  "１０きざみ値下限" NUMBER(5),
  "１１きざみ値上限" NUMBER(5),
  "１２きざみ幅" NUMBER(5),
  "１４きざみ単位数" NUMBER(6),
  "１５合成識別区分" VARCHAR2(1 CHAR),
  "１６定超人欠識別区分" VARCHAR2(2 CHAR),
  "１８予備" VARCHAR2(2 CHAR),
  "３６介護内容区分" VARCHAR2(2 CHAR),
  "４１注加減算コード１" VARCHAR2(6 CHAR),
  "４２注加減算コード２" VARCHAR2(6 CHAR),
  "４３注加減算コード３" VARCHAR2(6 CHAR),
  "４４注加減算コード４" VARCHAR2(6 CHAR),
  "４５注加減算コード５" VARCHAR2(6 CHAR),
  "４６注加減算コード６" VARCHAR2(6 CHAR),
  "４７注加減算コード７" VARCHAR2(6 CHAR),
  "４８注加減算コード８" VARCHAR2(6 CHAR),
  "４９注加減算コード９" VARCHAR2(6 CHAR),
  "５０注加減算コード10" VARCHAR2(6 CHAR),
  "５１予備" VARCHAR2(2 CHAR),
  "５２予備" VARCHAR2(2 CHAR),
  "８２支給限度額対区分" VARCHAR2(2 CHAR),
  "８３算定期間時期" VARCHAR2(2 CHAR),
  "８４回数日数" NUMBER(3),
  "８５特別地域加算" VARCHAR2(1 CHAR),
  "１０３送迎体制" VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_介護サービスマスタ_PK PRIMARY KEY ("０１サービス種類CD", "０２サービス項目CD", "０３履歴番号")
)
/
CREATE TABLE BASIC.介護サービスマスタ2 (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  給付率 NUMBER(3),
  データ区分 VARCHAR2(2 CHAR),
  "０１サービス種類CD" VARCHAR2(2 CHAR) NOT NULL,
  "０２サービス項目CD" VARCHAR2(4 CHAR) NOT NULL,
  "０３履歴番号" VARCHAR2(3 CHAR) NOT NULL,
  "０４適用開始年月日" VARCHAR2(8 CHAR) NOT NULL,
  "０５適用終了年月日" VARCHAR2(8 CHAR),
  "０６サービス略称" VARCHAR2(100 CHAR),
  "０７単位数" NUMBER(6),
  "０８単位数識別" VARCHAR2(2 CHAR),
  "０９算定単位" VARCHAR2(2 CHAR),
  "１０きざみ値下限" NUMBER(5),
  "１１きざみ値上限" NUMBER(5),
  "１２きざみ幅" NUMBER(5),
  "１４きざみ単位数" NUMBER(6),
  "１５合成識別区分" VARCHAR2(1 CHAR),
  "１６定超人欠識別区分" VARCHAR2(2 CHAR),
  "１８予備" VARCHAR2(2 CHAR),
  "３６介護内容区分" VARCHAR2(2 CHAR),
  "４１注加減算コード１" VARCHAR2(6 CHAR),
  "４２注加減算コード２" VARCHAR2(6 CHAR),
  "４３注加減算コード３" VARCHAR2(6 CHAR),
  "４４注加減算コード４" VARCHAR2(6 CHAR),
  "４５注加減算コード５" VARCHAR2(6 CHAR),
  "４６注加減算コード６" VARCHAR2(6 CHAR),
  "４７注加減算コード７" VARCHAR2(6 CHAR),
  "４８注加減算コード８" VARCHAR2(6 CHAR),
  "４９注加減算コード９" VARCHAR2(6 CHAR),
  "５０注加減算コード10" VARCHAR2(6 CHAR),
  "５１予備" VARCHAR2(2 CHAR),
  "５２予備" VARCHAR2(2 CHAR),
  "８２支給限度額対区分" VARCHAR2(2 CHAR),
  "８３算定期間時期" VARCHAR2(2 CHAR),
  "８４回数日数" NUMBER(3),
  "８５特別地域加算" VARCHAR2(1 CHAR),
  "１０３送迎体制" VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_介護サービスマスタ2_PK PRIMARY KEY (社会資源ＣＤ, "０１サービス種類CD", "０２サービス項目CD", "０３履歴番号")
)
/
CREATE TABLE BASIC.各種コードファイル (
  "０１コード種別番号" VARCHAR2(4 CHAR) NOT NULL,
  "０２コード種別名称" VARCHAR2(60 CHAR),
  "０３分類コード種別NO" VARCHAR2(4 CHAR),
  "０４分類コード" VARCHAR2(10 CHAR),
  "０５コード" VARCHAR2(10 CHAR) NOT NULL,
  "０６コード略称" VARCHAR2(60 CHAR),
  "０７適用開始年月日" VARCHAR2(8 CHAR) NOT NULL,
  "０８適用終了年月日" VARCHAR2(8 CHAR)
)
/
CREATE TABLE BASIC.M社会資源料金種別 (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  利用料金種別 VARCHAR2(4 CHAR) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  医療費控除対象 VARCHAR2(1 CHAR),
  利用料金名 VARCHAR2(60 CHAR),
  略称１ VARCHAR2(20 CHAR),
  略称２ VARCHAR2(20 CHAR),
  順位 NUMBER(5),
  CONSTRAINT BASIC_M社会資源料金種別_PK PRIMARY KEY (社会資源ＣＤ, 利用料金種別, 適用開始日)
)
/
CREATE TABLE BASIC.M利用料金種別 (
  利用料金種別 VARCHAR2(4 CHAR) NOT NULL,
  利用料金名 VARCHAR2(60 CHAR),
  略称１ VARCHAR2(20 CHAR),
  略称２ VARCHAR2(20 CHAR),
  算定単位 VARCHAR2(2 CHAR),
  表示区分 VARCHAR2(1 CHAR),
  基本分類ＣＤ NUMBER(5),
  控除区分 VARCHAR2(1 CHAR),
  単価種別 VARCHAR2(1 CHAR),
  枝番使用区分 NUMBER(3),
  グループ化区分 NUMBER(3),
  CONSTRAINT BASIC_M利用料金種別_PK PRIMARY KEY (利用料金種別)
)
/
CREATE TABLE BASIC.Mカテゴリ (
  カテゴリ種別 VARCHAR2(4 CHAR) NOT NULL,
  カテゴリＣＤ NUMBER(5) NOT NULL,
  事業所ＣＤ NUMBER(10),
  社会資源ＣＤ NUMBER(5),
  カテゴリ名 VARCHAR2(60 CHAR),
  データ識別 VARCHAR2(20 CHAR),
  管理区分 VARCHAR2(1 CHAR),
  標準グループＣＤ NUMBER(5),
  順位 NUMBER(5),
  カテゴリ区分 VARCHAR2(2 CHAR),
  CONSTRAINT BASIC_Mカテゴリ_PK PRIMARY KEY (カテゴリ種別, カテゴリＣＤ)
)
/
CREATE TABLE BASIC.Mカテゴリグループ (
  カテゴリ種別 VARCHAR2(4 CHAR) NOT NULL,
  カテゴリＣＤ NUMBER(5) NOT NULL,
  グループＣＤ NUMBER(5) NOT NULL,
  グループ名 VARCHAR2(60 CHAR),
  データ識別 VARCHAR2(20 CHAR),
  ゼロ除外 VARCHAR2(1 CHAR),
  順位 NUMBER(5),
  CONSTRAINT BASIC_Mカテゴリグループ_PK PRIMARY KEY (カテゴリ種別, カテゴリＣＤ, グループＣＤ)
)
/
CREATE TABLE BASIC.Mカテゴリ料金種別 (
  カテゴリ種別 VARCHAR2(4 CHAR) NOT NULL,
  カテゴリＣＤ NUMBER(5) NOT NULL,
  グループＣＤ NUMBER(5) NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  利用料金種別 VARCHAR2(4 CHAR),
  符号区分 VARCHAR2(1 CHAR),
  保険対象区分 VARCHAR2(1 CHAR),
  対象公費ＣＤ VARCHAR2(10 CHAR),
  順位 NUMBER(5),
  CONSTRAINT BASIC_Mカテゴリ料金種別_PK PRIMARY KEY (カテゴリ種別, カテゴリＣＤ, グループＣＤ, SEQNO)
)
/
CREATE TABLE BASIC.各種名称マスタ (
  区分 VARCHAR2(20 CHAR) NOT NULL,
  ＣＤ VARCHAR2(20 CHAR) NOT NULL,
  名称 VARCHAR2(100 CHAR),
  削除不可FLG VARCHAR2(1 CHAR),
  開始値 NUMBER(10),
  終了値 NUMBER(10),
  開始単位 VARCHAR2(10 CHAR),
  終了単位 VARCHAR2(10 CHAR),
  開始帰属 VARCHAR2(1 CHAR),
  終了帰属 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_各種名称マスタ_PK PRIMARY KEY (区分, ＣＤ)
)
/
CREATE TABLE BASIC.各種名称区分 (
  区分 VARCHAR2(20 CHAR) NOT NULL,
  集計タイプ VARCHAR2(10 CHAR),
  集計対象キー VARCHAR2(20 CHAR),
  順位 NUMBER(5),
  CONSTRAINT BASIC_各種名称区分_PK PRIMARY KEY (区分)
)
/
CREATE TABLE BASIC.体制設備マスタ (
  体制設備区分ＣＤ NUMBER(5) NOT NULL,
  体制設備ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  区分名称 VARCHAR2(60 CHAR),
  区分説明 VARCHAR2(200 CHAR),
  名称 VARCHAR2(60 CHAR),
  説明 VARCHAR2(200 CHAR),
  種別 VARCHAR2(2 CHAR),
  CONSTRAINT BASIC_体制設備マスタ_PK PRIMARY KEY (体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.M都道府県 (
  都道府県コード VARCHAR2(2 CHAR) NOT NULL,
  都道府県名 VARCHAR2(10 CHAR),
  後期高齢広域連合番号 VARCHAR2(8 CHAR),
  CONSTRAINT BASIC_M都道府県_PK PRIMARY KEY (都道府県コード)
)
/
CREATE TABLE BASIC.RK利用者手帳 (
  利用者ID VARCHAR2(15 CHAR) NOT NULL,
  手帳ID NUMBER(5),
  等級等 VARCHAR2(100 CHAR),
  備考 VARCHAR2(2000 CHAR),
  順位 NUMBER(5) NOT NULL,
  CONSTRAINT BASIC_RK利用者手帳_PK PRIMARY KEY (利用者ID, 順位)
)
/
-- Provider masters: business operators, the offices' and service organisations' change history, regional category and facility items, their corporate, account and register columns, the holiday master, and the staff's recipients in charge
CREATE TABLE BASIC.事業者マスタ (
  事業者ＣＤ NUMBER(10) NOT NULL,
  法人種別ＣＤ NUMBER(3),
  事業者名 VARCHAR2(60 CHAR),
  事業者名カナ VARCHAR2(60 CHAR),
  郵便番号 VARCHAR2(8 CHAR),
  ＴＥＬ VARCHAR2(20 CHAR),
  ＦＡＸ VARCHAR2(20 CHAR),
  住所１ VARCHAR2(100 CHAR),
  住所２ VARCHAR2(100 CHAR),
  代表者 VARCHAR2(40 CHAR),
  事業者区分 VARCHAR2(1 CHAR),
  集計区分 NUMBER(1),
  引落区分 NUMBER(1),
  委託者ＣＤ VARCHAR2(10 CHAR),
  委託者名称 VARCHAR2(40 CHAR),
  取引銀行番号 VARCHAR2(4 CHAR),
  取引支店番号 VARCHAR2(3 CHAR),
  預金種目 NUMBER(1),
  口座番号 VARCHAR2(7 CHAR),
  CONSTRAINT BASIC_事業者マスタ_PK PRIMARY KEY (事業者ＣＤ)
)
/
CREATE TABLE BASIC.M事業所異動履歴 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  異動履歴ＮＯ NUMBER(5) NOT NULL,
  適用開始日 DATE,
  適用終了日 DATE,
  事業所番号 VARCHAR2(10 CHAR),
  異動事由ＣＤ VARCHAR2(3 CHAR),
  備考 VARCHAR2(400 CHAR),
  CONSTRAINT BASIC_M事業所異動履歴_PK PRIMARY KEY (事業所ＣＤ, 異動履歴ＮＯ)
)
/
CREATE TABLE BASIC.M事業所体制設備 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  異動履歴ＮＯ NUMBER(5) NOT NULL,
  体制設備区分ＣＤ NUMBER(5) NOT NULL,
  体制設備ＣＤ NUMBER(5),
  適用開始日 DATE,
  適用終了日 DATE,
  CONSTRAINT BASIC_M事業所体制設備_PK PRIMARY KEY (事業所ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ)
)
/
CREATE TABLE BASIC.MSVC機関異動履歴 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  異動履歴ＮＯ NUMBER(5) NOT NULL,
  適用開始日 DATE,
  適用終了日 DATE,
  施設等区分ＣＤ NUMBER(5),
  人員配置区分ＣＤ NUMBER(5),
  異動事由ＣＤ VARCHAR2(3 CHAR),
  備考 VARCHAR2(400 CHAR),
  CONSTRAINT BASIC_MSVC機関異動履歴_PK PRIMARY KEY (サービス機関ＣＤ, 異動履歴ＮＯ)
)
/
CREATE TABLE BASIC.MSVC機関体制設備 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  異動履歴ＮＯ NUMBER(5) NOT NULL,
  体制設備区分ＣＤ NUMBER(5) NOT NULL,
  体制設備ＣＤ NUMBER(5),
  適用開始日 DATE,
  適用終了日 DATE,
  CONSTRAINT BASIC_MSVC機関体制設備_PK PRIMARY KEY (サービス機関ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ)
)
/
CREATE TABLE BASIC.休日マスタ (
  日付 DATE NOT NULL,
  名称 VARCHAR2(40 CHAR),
  CONSTRAINT BASIC_休日マスタ_PK PRIMARY KEY (日付)
)
/
-- Public-expense programmes, medical insurance, tax rates, code tables, medical institutions, per-organisation names and saved extraction conditions
CREATE TABLE BASIC.M医療公費 (
  公費負担医療等ID NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  公費負担医療等名称 VARCHAR2(40 CHAR),
  公費負担率 NUMBER(3),
  優先順位 NUMBER(3),
  法別番号 NUMBER(3),
  公費番号 NUMBER(8),
  公費略称 VARCHAR2(20 CHAR),
  本人負担額有無 VARCHAR2(1 CHAR),
  公費負担者番号 VARCHAR2(8 CHAR),
  療養費請求先区分 VARCHAR2(1 CHAR),
  代表法別名称 VARCHAR2(40 CHAR),
  療養費請求保険者番号 NUMBER(10),
  上限管理有無 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_M医療公費_PK PRIMARY KEY (公費負担医療等ID, 適用開始日)
)
/
CREATE TABLE BASIC.RI医療保険情報 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  適用開始年月日 DATE,
  適用終了年月日 DATE,
  保険種類１ VARCHAR2(2 CHAR),
  保険種類２ VARCHAR2(2 CHAR),
  本人家族区分 VARCHAR2(1 CHAR),
  保険者ID NUMBER(10),
  保険者番号 NUMBER(10),
  記号番号 VARCHAR2(60 CHAR),
  給付割合区分 NUMBER(3),
  他給付割合 NUMBER(3),
  特記 VARCHAR2(400 CHAR),
  職務上の理由 VARCHAR2(2 CHAR),
  記号番号枝番 VARCHAR2(4 CHAR),
  CONSTRAINT BASIC_RI医療保険情報_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
-- Home-visit nursing: the medical insurers, the recipients' public-expense certificates and high-cost classes, and the parts of the visit-status movements
CREATE TABLE BASIC.M医療保険者マスタ (
  保険者ID NUMBER(10) NOT NULL,
  保険者名 VARCHAR2(60 CHAR),
  保険者番号 NUMBER(10),
  療養費請求保険者番号 NUMBER(10),
  療養費請求保険者名 VARCHAR2(60 CHAR),
  社会保険集計対象 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_M医療保険者マスタ_PK PRIMARY KEY (保険者ID)
)
/
CREATE TABLE BASIC.RI医療公費 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  公費負担医療等ID NUMBER(5),
  公費開始年月日 DATE,
  公費終了年月日 DATE,
  公費受給者番号 VARCHAR2(20 CHAR),
  公費負担者番号 VARCHAR2(20 CHAR),
  利用者本人負担額 NUMBER(10),
  自己負担上限額 NUMBER(10),
  備考 VARCHAR2(400 CHAR),
  CONSTRAINT BASIC_RI医療公費_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RI高額療養費 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  適用開始年月日 DATE,
  適用終了年月日 DATE,
  年齢区分ID NUMBER(5),
  所得区分ID NUMBER(5),
  多数回該当有無 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_RI高額療養費_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.HK情報提供 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  異動日 DATE,
  情報提供開始年月日 DATE,
  情報提供終了年月日 DATE,
  情報提供概要 VARCHAR2(400 CHAR),
  情報提供先市町村名 VARCHAR2(60 CHAR),
  情報提供学校名 VARCHAR2(60 CHAR),
  情報提供医療機関名 VARCHAR2(60 CHAR),
  情報提供学校状況 VARCHAR2(400 CHAR),
  情報提供学校回数 NUMBER(5),
  CONSTRAINT BASIC_HK情報提供_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.HK利用者主傷病 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  異動日 DATE,
  心身状態等開始年月日 DATE,
  心身状態等終了年月日 DATE,
  心身の状態 VARCHAR2(400 CHAR),
  主傷病１ VARCHAR2(100 CHAR),
  主傷病２ VARCHAR2(100 CHAR),
  主傷病３ VARCHAR2(100 CHAR),
  内容 VARCHAR2(400 CHAR),
  基準告示疾病有無 VARCHAR2(1 CHAR),
  人工呼吸器使用有無 VARCHAR2(1 CHAR),
  気管カニュ使用有無 VARCHAR2(1 CHAR),
  褥瘡有無 VARCHAR2(1 CHAR),
  超重症児有無 VARCHAR2(1 CHAR),
  準超重症児有無 VARCHAR2(1 CHAR),
  該当疾病コード VARCHAR2(400 CHAR),
  CONSTRAINT BASIC_HK利用者主傷病_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.HK他利用サービス機関 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  異動日 DATE,
  他利用開始年月日 DATE,
  他利用終了年月日 DATE,
  サービス機関ID１ NUMBER(10),
  サービス機関ID２ NUMBER(10),
  CONSTRAINT BASIC_HK他利用サービス機関_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.消費税率マスタ (
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  税率 NUMBER(3),
  丸め区分 VARCHAR2(1 CHAR),
  軽減税率 NUMBER(3),
  CONSTRAINT BASIC_消費税率マスタ_PK PRIMARY KEY (適用開始日)
)
/
CREATE TABLE BASIC.M各種コード種別 (
  コード種別 VARCHAR2(4 CHAR) NOT NULL,
  コード種別名称 VARCHAR2(40 CHAR),
  CONSTRAINT BASIC_M各種コード種別_PK PRIMARY KEY (コード種別)
)
/
CREATE TABLE BASIC.M各種コード (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  コード種別 VARCHAR2(4 CHAR) NOT NULL,
  コード VARCHAR2(10 CHAR) NOT NULL,
  コード名称 VARCHAR2(60 CHAR),
  コード略称１ VARCHAR2(20 CHAR),
  コード略称２ VARCHAR2(20 CHAR),
  順位 NUMBER(5),
  CONSTRAINT BASIC_M各種コード_PK PRIMARY KEY (サービス機関ＣＤ, コード種別, コード)
)
/
CREATE TABLE BASIC.医療機関マスタ (
  医療機関分類 VARCHAR2(10 CHAR) NOT NULL,
  医療機関ＣＤ NUMBER(10) NOT NULL,
  医療機関名カナ VARCHAR2(60 CHAR),
  医療機関名 VARCHAR2(60 CHAR),
  郵便番号 VARCHAR2(8 CHAR),
  住所１ VARCHAR2(60 CHAR),
  住所２ VARCHAR2(60 CHAR),
  ＴＥＬ１ VARCHAR2(20 CHAR),
  ＴＥＬ２ VARCHAR2(20 CHAR),
  ＦＡＸ VARCHAR2(20 CHAR),
  地域ＣＤ VARCHAR2(10 CHAR),
  備考 VARCHAR2(400 CHAR),
  宛先区分 VARCHAR2(2 CHAR),
  部署名 VARCHAR2(60 CHAR),
  CONSTRAINT BASIC_医療機関マスタ_PK PRIMARY KEY (医療機関分類, 医療機関ＣＤ)
)
/
CREATE TABLE BASIC.病名マスタ (
  病名ＣＤ NUMBER(10) NOT NULL,
  病名カナ VARCHAR2(50 CHAR),
  病名 VARCHAR2(50 CHAR),
  CONSTRAINT BASIC_病名マスタ_PK PRIMARY KEY (病名ＣＤ)
)
/
CREATE TABLE BASIC.診療科目マスタ (
  医療機関分類 VARCHAR2(10 CHAR) NOT NULL,
  医療機関ＣＤ NUMBER(10) NOT NULL,
  診療科目ＣＤ NUMBER(5) NOT NULL,
  診療科目 VARCHAR2(40 CHAR),
  CONSTRAINT BASIC_診療科目マスタ_PK PRIMARY KEY (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ)
)
/
CREATE TABLE BASIC.主治医マスタ (
  医療機関分類 VARCHAR2(10 CHAR) NOT NULL,
  医療機関ＣＤ NUMBER(10) NOT NULL,
  診療科目ＣＤ NUMBER(5) NOT NULL,
  主治医ＣＤ NUMBER(5) NOT NULL,
  氏名姓 VARCHAR2(20 CHAR),
  氏名名 VARCHAR2(20 CHAR),
  氏名姓カナ VARCHAR2(20 CHAR),
  氏名名カナ VARCHAR2(20 CHAR),
  CONSTRAINT BASIC_主治医マスタ_PK PRIMARY KEY (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ)
)
/
CREATE TABLE BASIC.HK主治医情報 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  医療機関ID NUMBER(10),
  異動日 DATE,
  主治医情報開始年月日 DATE,
  主治医情報終了年月日 DATE,
  診療科目ID NUMBER(5),
  主治医ID NUMBER(5),
  主治医名称 VARCHAR2(60 CHAR),
  医療機関名称 VARCHAR2(60 CHAR),
  CONSTRAINT BASIC_HK主治医情報_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.HK訪問看護指示書 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  医療機関ID NUMBER(10),
  指示書区分 NUMBER(3),
  指示開始年月日 DATE,
  指示終了年月日 DATE,
  備考 VARCHAR2(400 CHAR),
  訪看指示書該当有無 VARCHAR2(1 CHAR),
  点滴指示書該当有無 VARCHAR2(1 CHAR),
  点滴指示開始年月日 DATE,
  点滴指示終了年月日 DATE,
  作成年月日 DATE,
  診療科目ID NUMBER(5),
  主治医ID NUMBER(5),
  主傷病１ VARCHAR2(100 CHAR),
  主傷病２ VARCHAR2(100 CHAR),
  主傷病３ VARCHAR2(100 CHAR),
  主傷病内容 VARCHAR2(400 CHAR),
  書式区分 VARCHAR2(1 CHAR),
  CONSTRAINT BASIC_HK訪問看護指示書_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.HK指示書詳細 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  病状 VARCHAR2(400 CHAR),
  投与中薬剤１ VARCHAR2(400 CHAR),
  投与中薬剤２ VARCHAR2(400 CHAR),
  投与中薬剤３ VARCHAR2(400 CHAR),
  投与中薬剤４ VARCHAR2(400 CHAR),
  投与中薬剤５ VARCHAR2(400 CHAR),
  投与中薬剤６ VARCHAR2(400 CHAR),
  自立度障害 VARCHAR2(400 CHAR),
  自立度認知 VARCHAR2(400 CHAR),
  認定情報イベント日 DATE,
  認定情報イベントID NUMBER(10),
  褥瘡DESIGN NUMBER(10),
  褥瘡NPUAP NUMBER(10),
  機器_腹膜有無 VARCHAR2(1 CHAR),
  機器_透析有無 VARCHAR2(1 CHAR),
  機器_酸素有無 VARCHAR2(1 CHAR),
  機器_吸引有無 VARCHAR2(1 CHAR),
  機器_静脈有無 VARCHAR2(1 CHAR),
  機器_輸液有無 VARCHAR2(1 CHAR),
  機器_経管有無 VARCHAR2(1 CHAR),
  機器_カテーテル有無 VARCHAR2(1 CHAR),
  機器_人工呼吸有無 VARCHAR2(1 CHAR),
  機器_カニューレ有無 VARCHAR2(1 CHAR),
  機器_人工肛門有無 VARCHAR2(1 CHAR),
  機器_人工膀胱有無 VARCHAR2(1 CHAR),
  機器_その他有無 VARCHAR2(1 CHAR),
  機器_酸素療法量 VARCHAR2(400 CHAR),
  機器_経管種類 NUMBER(10),
  機器_経管サイズ VARCHAR2(400 CHAR),
  機器_経管日数 VARCHAR2(400 CHAR),
  機器_カテ部位 VARCHAR2(400 CHAR),
  機器_カテサイズ VARCHAR2(400 CHAR),
  機器_カテ日数 VARCHAR2(400 CHAR),
  機器_人工呼吸種類 NUMBER(10),
  機器_人工呼吸設定 VARCHAR2(400 CHAR),
  機器_カニサイズ VARCHAR2(400 CHAR),
  機器_その他内容 VARCHAR2(400 CHAR),
  留意事項_療養生活 VARCHAR2(400 CHAR),
  留意事項_リハビリ VARCHAR2(400 CHAR),
  留意事項_褥瘡処置 VARCHAR2(400 CHAR),
  留意事項_操作援助 VARCHAR2(400 CHAR),
  留意事項_その他 VARCHAR2(400 CHAR),
  点滴注射指示 VARCHAR2(400 CHAR),
  緊急時連絡先 VARCHAR2(400 CHAR),
  不在時対応法 VARCHAR2(400 CHAR),
  特記留意事項 VARCHAR2(400 CHAR),
  他訪問看護指示有無 VARCHAR2(400 CHAR),
  他訪問看護名 VARCHAR2(400 CHAR),
  訪問介護指示有無 VARCHAR2(400 CHAR),
  訪問介護名 VARCHAR2(400 CHAR),
  老健名称 VARCHAR2(400 CHAR),
  老健住所１ VARCHAR2(400 CHAR),
  老健住所２ VARCHAR2(400 CHAR),
  老健電話番号 VARCHAR2(400 CHAR),
  老健FAX VARCHAR2(400 CHAR),
  老健医師氏名 VARCHAR2(400 CHAR),
  CONSTRAINT BASIC_HK指示書詳細_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.HK特別指示書詳細 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  病状 VARCHAR2(400 CHAR),
  頻回理由 VARCHAR2(400 CHAR),
  留意事項 VARCHAR2(400 CHAR),
  点滴注射指示 VARCHAR2(400 CHAR),
  緊急時連絡先 VARCHAR2(400 CHAR),
  CONSTRAINT BASIC_HK特別指示書詳細_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.HK精神指示書詳細 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  施設名 VARCHAR2(400 CHAR),
  病状 VARCHAR2(400 CHAR),
  投与中薬剤 VARCHAR2(400 CHAR),
  病名告知有無 VARCHAR2(400 CHAR),
  治療受入 VARCHAR2(400 CHAR),
  複数名必要性有無 VARCHAR2(400 CHAR),
  短時間必要性有無 VARCHAR2(400 CHAR),
  自立度認知 VARCHAR2(400 CHAR),
  留意事項_生活 VARCHAR2(400 CHAR),
  留意事項_家事 VARCHAR2(400 CHAR),
  留意事項_対人 VARCHAR2(400 CHAR),
  留意事項_資源活用 VARCHAR2(400 CHAR),
  留意事項_薬物療法 VARCHAR2(400 CHAR),
  留意事項_合併症 VARCHAR2(400 CHAR),
  留意事項_その他 VARCHAR2(400 CHAR),
  緊急時連絡先 VARCHAR2(400 CHAR),
  不在時対応法 VARCHAR2(400 CHAR),
  主治医情報交換手段 VARCHAR2(400 CHAR),
  特記留意事項 VARCHAR2(400 CHAR),
  複数回必要性有無 VARCHAR2(400 CHAR),
  複数名必要性理由 VARCHAR2(400 CHAR),
  複数名必要性その他 VARCHAR2(400 CHAR),
  CONSTRAINT BASIC_HK精神指示書詳細_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.HK精神特別指示書詳細 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(10) NOT NULL,
  病状 VARCHAR2(400 CHAR),
  頻回理由 VARCHAR2(400 CHAR),
  留意事項 VARCHAR2(400 CHAR),
  複数名必要性有無 VARCHAR2(400 CHAR),
  複数名必要性理由 VARCHAR2(400 CHAR),
  短時間必要性有無 VARCHAR2(400 CHAR),
  短時間必要性理由 VARCHAR2(400 CHAR),
  要観察_服薬有無 VARCHAR2(1 CHAR),
  要観察_摂取有無 VARCHAR2(1 CHAR),
  要観察_精神有無 VARCHAR2(1 CHAR),
  要観察_身体有無 VARCHAR2(1 CHAR),
  要観察_その他有無 VARCHAR2(1 CHAR),
  要観察_精神事項 VARCHAR2(400 CHAR),
  要観察_身体事項 VARCHAR2(400 CHAR),
  要観察_その他内容 VARCHAR2(400 CHAR),
  点滴注射指示 VARCHAR2(400 CHAR),
  緊急時連絡先 VARCHAR2(400 CHAR),
  複数名必要性理由CD VARCHAR2(400 CHAR),
  複数名必要性その他 VARCHAR2(400 CHAR),
  CONSTRAINT BASIC_HK精神特別指示書詳細_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.機関別各種名称マスタ (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  区分 VARCHAR2(20 CHAR) NOT NULL,
  ＣＤ VARCHAR2(20 CHAR) NOT NULL,
  名称 VARCHAR2(100 CHAR),
  削除不可FLG VARCHAR2(1 CHAR),
  適用開始日 DATE,
  適用終了日 DATE,
  順位 NUMBER(5),
  CONSTRAINT BASIC_機関別各種名称マスタ_PK PRIMARY KEY (サービス機関ＣＤ, 区分, ＣＤ)
)
/
CREATE TABLE BASIC.利用者抽出条件 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  職員ＣＤ NUMBER(10) NOT NULL,
  利用区分ＣＤ VARCHAR2(200 CHAR),
  検索区分ＣＤ VARCHAR2(200 CHAR),
  地域区分ＣＤ VARCHAR2(200 CHAR),
  利用状況 VARCHAR2(200 CHAR),
  担当者抽出 VARCHAR2(200 CHAR),
  保険給付区分 VARCHAR2(200 CHAR),
  介護支援専門員ＣＤ NUMBER(10),
  利用者表示順 VARCHAR2(200 CHAR),
  CONSTRAINT BASIC_利用者抽出条件_PK PRIMARY KEY (サービス機関ＣＤ, 職員ＣＤ)
)
/
CREATE TABLE BASIC.HK訪問状況 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  利履サービス機関ID NUMBER(10),
  利履開始年月日 DATE,
  訪問開始年月日 DATE,
  訪問終了年月日 DATE,
  異動日 DATE,
  サービス機関ID NUMBER(10),
  訪問終了時刻 NUMBER(4),
  訪問終了状況 VARCHAR2(2 CHAR),
  その他終了内容 VARCHAR2(400 CHAR),
  死亡有無 VARCHAR2(1 CHAR),
  死亡状況日付 DATE,
  死亡状況時刻 NUMBER(4),
  死亡状況場所区分 VARCHAR2(2 CHAR),
  死亡状況その他場所 VARCHAR2(100 CHAR),
  開始事由 VARCHAR2(400 CHAR),
  開始状況 VARCHAR2(400 CHAR),
  終了事由 VARCHAR2(400 CHAR),
  終了状況 VARCHAR2(400 CHAR),
  CONSTRAINT BASIC_HK訪問状況_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
CREATE TABLE BASIC.RI障害異動 (
  運用グループID NUMBER(7) NOT NULL,
  イベント日 DATE NOT NULL,
  イベントID NUMBER(7) NOT NULL,
  利履サービス機関ID NUMBER(10),
  利履開始年月日 DATE,
  CONSTRAINT BASIC_RI障害異動_PK PRIMARY KEY (運用グループID, イベント日, イベントID)
)
/
-- The office fee operation set: office calculation items, periodic processings with their target conditions and designated recipients, fee category links
CREATE TABLE BASIC.M事業所定期処理 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  定期処理ＣＤ NUMBER(5) NOT NULL,
  適用開始年月日 DATE,
  適用終了年月日 DATE,
  定期処理名 VARCHAR2(100 CHAR),
  利用料金ＣＤ NUMBER(10),
  数量算定区分 VARCHAR2(1 CHAR),
  固定数量 NUMBER(5),
  数量_サービス実日数 VARCHAR2(1 CHAR),
  数量_外泊日数 VARCHAR2(1 CHAR),
  数量_補足食費控除 VARCHAR2(1 CHAR),
  数量_補足居住費控除 VARCHAR2(1 CHAR),
  単価_按分方法 VARCHAR2(1 CHAR),
  単価_端数処理方法 VARCHAR2(1 CHAR),
  使用区分 VARCHAR2(1 CHAR),
  備考 VARCHAR2(200 CHAR),
  社会資源種類リスト VARCHAR2(200 CHAR),
  定期処理種別 VARCHAR2(2 CHAR),
  算定数量取得方法 VARCHAR2(2 CHAR),
  順位 NUMBER(5),
  CONSTRAINT BASIC_M事業所定期処理_PK PRIMARY KEY (事業所ＣＤ, 社会資源ＣＤ, 定期処理ＣＤ)
)
/
CREATE TABLE BASIC.M事業所定期対象条件 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  定期処理ＣＤ NUMBER(5) NOT NULL,
  居住環境区分条件 VARCHAR2(100 CHAR),
  法人軽減対象 VARCHAR2(1 CHAR),
  特定入所負担段階条件 VARCHAR2(20 CHAR),
  利用者指定範囲 VARCHAR2(1 CHAR),
  利用料金ＣＤ NUMBER(10),
  CONSTRAINT BASIC_M事業所定期対象条件_PK PRIMARY KEY (事業所ＣＤ, 社会資源ＣＤ, 定期処理ＣＤ)
)
/
CREATE TABLE BASIC.M事業所定期対象者 (
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  定期処理ＣＤ NUMBER(5) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  利用料金ＣＤ NUMBER(10),
  適用区分 VARCHAR2(1 CHAR),
  適用開始年月日 DATE,
  適用終了年月日 DATE
)
/
CREATE TABLE BASIC.M事業所料金カテゴリ (
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  利用料金ＣＤ NUMBER(10) NOT NULL,
  カテゴリＣＤ NUMBER(5) NOT NULL,
  グループＣＤ NUMBER(5),
  順位 NUMBER(5),
  符号区分 VARCHAR2(1 CHAR),
  保険対象区分 VARCHAR2(1 CHAR),
  対象公費ＣＤ VARCHAR2(5 CHAR),
  消費税対象 VARCHAR2(1 CHAR)
)
/
-- The calculation set of a social resource: facility kinds with their staffing kinds, staffing and equipment categories with their network items
CREATE TABLE BASIC.施設等区分マスタ (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  施設等区分ＣＤ NUMBER(5) NOT NULL,
  名称 VARCHAR2(60 CHAR),
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  WAMNET項目名 VARCHAR2(60 CHAR),
  WAMNET項目値 VARCHAR2(60 CHAR),
  CONSTRAINT BASIC_施設等区分マスタ_PK PRIMARY KEY (社会資源ＣＤ, 施設等区分ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.人員配置区分マスタ (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  施設等区分ＣＤ NUMBER(5) NOT NULL,
  人員配置区分ＣＤ NUMBER(5) NOT NULL,
  名称 VARCHAR2(60 CHAR),
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  WAMNET項目名 VARCHAR2(60 CHAR),
  WAMNET項目値 VARCHAR2(60 CHAR),
  CONSTRAINT BASIC_人員配置区分マスタ_PK PRIMARY KEY (社会資源ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.社会資源体制設備Ｍ (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  施設等区分ＣＤ NUMBER(5) NOT NULL,
  体制設備区分ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  適用終了日 DATE,
  CONSTRAINT BASIC_社会資源体制設備Ｍ_PK PRIMARY KEY (社会資源ＣＤ, 施設等区分ＣＤ, 体制設備区分ＣＤ, 適用開始日)
)
/
CREATE TABLE BASIC.社会資源WAMNET情報 (
  社会資源ＣＤ NUMBER(5) NOT NULL,
  施設等区分ＣＤ NUMBER(5) NOT NULL,
  体制設備区分ＣＤ NUMBER(5) NOT NULL,
  適用開始日 DATE NOT NULL,
  SEQ NUMBER(5) NOT NULL,
  WAMNET項目名 VARCHAR2(60 CHAR),
  WAMNET項目値 VARCHAR2(60 CHAR),
  ＺＸ変換値 NUMBER(10),
  順序 NUMBER(5),
  CONSTRAINT BASIC_社会資源WAMNET情報_PK PRIMARY KEY (社会資源ＣＤ, 施設等区分ＣＤ, 体制設備区分ＣＤ, 適用開始日, SEQ)
)
/
-- The recipient history view of the organisation lists: staff in charge (015), hospital stays (010) and nights away or outings (020), one row per entry with its period
CREATE OR REPLACE VIEW BASIC.R利用者履歴VIEW AS
SELECT '015' 区分, '担当職員' 区分名, S.ＩＤ番号, S.サービス機関ＣＤ, S.開始日 開始年月日, S.終了日 終了年月日, NULL 履歴ＮＯ,
       NULL 情報１, NULL 情報２, NULL 情報３, NULL 情報４, S.職員ＣＤ 担当職員ＣＤ, S.サービス機関ＣＤ 担当サービス機関ＣＤ,
       NULL 担当保険給付区分, S.開始日 担当開始日
  FROM BASIC.S職員担当利用者 S
UNION ALL
SELECT '010' 区分, '入院' 区分名, H.ＩＤ番号, NULL サービス機関ＣＤ, H.入院日 開始年月日, H.退院日 終了年月日, NULL 履歴ＮＯ,
       H.入院日算定区分 情報１, H.退院日算定区分 情報２, NULL 情報３, NULL 情報４, NULL 担当職員ＣＤ, NULL 担当サービス機関ＣＤ,
       NULL 担当保険給付区分, NULL 担当開始日
  FROM BASIC.R利用者入退院履歴 H
UNION ALL
SELECT '020' 区分, '外泊外出' 区分名, G.ＩＤ番号, G.サービス機関ＣＤ, G.外泊外出日 開始年月日, G.帰所日 終了年月日, NULL 履歴ＮＯ,
       G.外泊外出区分 情報１, NULL 情報２, NULL 情報３, NULL 情報４, NULL 担当職員ＣＤ, NULL 担当サービス機関ＣＤ,
       NULL 担当保険給付区分, NULL 担当開始日
  FROM BASIC.R利用者外泊外出履歴 G
/
-- The charge groups of the office charges, as the billing outputs read them: for every office charge and
-- every charge category (kind 0010) that applies to its office (the common ones and the office's own), the
-- group of the category that holds the charge's kind with its rank and rules, or empty group columns when no
-- group of the category holds it; the charge's own validity and tax target. A charge kind without a deduction
-- flag counts as no deduction.
CREATE OR REPLACE VIEW BASIC.M利用料金グループVIEW AS
SELECT D.事業所ＣＤ, D.社会資源ＣＤ, D.利用料金ＣＤ, D.適用開始年月日, D.適用終了年月日,
       C.カテゴリ種別, C.カテゴリＣＤ, K.グループＣＤ, G.グループ名, G.順位 順位_グループ,
       NVL(K.順位, K.SEQNO) 順位_利用料金, NVL(T.控除区分, '1') 控除区分, K.符号区分, K.保険対象区分,
       K.対象公費ＣＤ, D.消費税対象
  FROM BASIC.M事業所利用料金 D, BASIC.Mカテゴリ C, BASIC.Mカテゴリ料金種別 K, BASIC.Mカテゴリグループ G,
       BASIC.M利用料金種別 T
 WHERE C.カテゴリ種別 = '0010'
   AND (C.管理区分 = '9' OR (C.事業所ＣＤ = D.事業所ＣＤ AND C.社会資源ＣＤ = D.社会資源ＣＤ))
   AND K.カテゴリ種別 (+) = C.カテゴリ種別 AND K.カテゴリＣＤ (+) = C.カテゴリＣＤ
   AND K.利用料金種別 (+) = D.利用料金種別
   AND G.カテゴリ種別 (+) = K.カテゴリ種別 AND G.カテゴリＣＤ (+) = K.カテゴリＣＤ AND G.グループＣＤ (+) = K.グループＣＤ
   AND T.利用料金種別 (+) = D.利用料金種別
/
-- Address-label formats: one row per format with its sheet geometry in millimetres, and one row per printed
-- item of a format with its place inside the label and its font (flags "2" true, "1" false).
CREATE TABLE BASIC.Mタックシール (
  様式ＣＤ NUMBER(10) NOT NULL,
  様式名 VARCHAR2(100 CHAR),
  行数 NUMBER(3),
  列数 NUMBER(3),
  幅 NUMBER(7,2),
  高さ NUMBER(7,2),
  左余白 NUMBER(7,2),
  上余白 NUMBER(7,2),
  右余白 NUMBER(7,2),
  下余白 NUMBER(7,2),
  中央余白 NUMBER(7,2),
  印刷向き VARCHAR2(1 CHAR),
  用紙サイズ VARCHAR2(4 CHAR),
  カスタム幅 NUMBER(7,2),
  カスタム長さ NUMBER(7,2),
  順位 NUMBER(5),
  CONSTRAINT BASIC_Mタックシール_PK PRIMARY KEY (様式ＣＤ)
)
/
CREATE TABLE BASIC.Mタックシール情報 (
  様式ＣＤ NUMBER(10) NOT NULL,
  識別ＣＤ VARCHAR2(4 CHAR) NOT NULL,
  "TOP" NUMBER(7,2),
  "LEFT" NUMBER(7,2),
  FONT_NAME VARCHAR2(100 CHAR),
  FONT_SIZE NUMBER(3),
  FONT_BOLD VARCHAR2(1 CHAR),
  FONT_ITALIC VARCHAR2(1 CHAR),
  FONT_UNDERLINE VARCHAR2(1 CHAR),
  FONT_STRIKEOUT VARCHAR2(1 CHAR),
  FONT_COLOR NUMBER(10)
)
/
