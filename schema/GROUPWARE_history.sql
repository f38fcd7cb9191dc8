-- The integrated system's usage and history views over the master data: room usage from the room movements, and the recipient history entries (staff in charge 015, hospital stays 010, nights away or outings 020, rooms 030) with the operation group and project they belong to. They read BASIC and GROUPWARE tables, so they are created after both.
CREATE OR REPLACE VIEW GROUPWARE.居室利用履歴VIEW AS
SELECT E.利用者ID ＩＤ番号, R.サービス機関ID サービス機関ＣＤ, R.開始日 開始年月日, R.終了日 終了年月日,
       E.運用グループID, E.運用事業ID, R.居室ID, U.利用区分ＣＤ, U.検索区分ＣＤ, U.職員ＣＤ
  FROM BASIC.RI異動居室 R, GROUPWARE.REイベント記録 E, BASIC.利用履歴 U
 WHERE R.運用ID = E.運用グループID AND R.イベント日 = E.イベント日 AND R.イベントID = E.イベントID
   AND E.利用者ID = U.ＩＤ番号 (+) AND R.サービス機関ID = U.サービス機関ＣＤ (+)
   AND U.開始年月日 (+) <= R.開始日 AND NVL(U.終了年月日 (+), R.開始日) >= R.開始日
/
CREATE OR REPLACE VIEW GROUPWARE.R利用者履歴VIEW2 AS
SELECT '015' 区分, '担当職員' 区分名, K.利用者ID ＩＤ番号, K.支援事業者ＣＤ サービス機関ＣＤ, K.開始日 開始年月日, K.終了日 終了年月日,
       NULL 履歴ＮＯ, NULL 情報１, NULL 情報２, NULL 情報３, NULL 情報４, K.支援担当者ＣＤ 担当職員ＣＤ,
       K.支援事業者ＣＤ 担当サービス機関ＣＤ, NULL 担当保険給付区分, K.開始日 担当開始日, K.運用グループID, K.運用事業ID
  FROM GROUPWARE.ZXケアマネVIEW K
UNION ALL
SELECT '010' 区分, '入院' 区分名, H.ＩＤ番号, NULL サービス機関ＣＤ, H.入院日 開始年月日, H.退院日 終了年月日, H.SEQNO 履歴ＮＯ,
       H.入院日算定区分 情報１, H.退院日算定区分 情報２, NULL 情報３, NULL 情報４, NULL 担当職員ＣＤ, NULL 担当サービス機関ＣＤ,
       NULL 担当保険給付区分, NULL 担当開始日, NULL 運用グループID, NULL 運用事業ID
  FROM BASIC.R利用者入退院履歴 H
UNION ALL
SELECT '020' 区分, '外泊外出' 区分名, G.ＩＤ番号, G.サービス機関ＣＤ, G.外泊外出日 開始年月日, G.帰所日 終了年月日, G.SEQNO 履歴ＮＯ,
       G.外泊外出区分 情報１, G.外泊外出先 情報２, NULL 情報３, NULL 情報４, NULL 担当職員ＣＤ, NULL 担当サービス機関ＣＤ,
       NULL 担当保険給付区分, NULL 担当開始日, E.運用グループID, E.運用事業ID
  FROM GROUPWARE.REイベント記録 E, BASIC.RI異動 I, BASIC.R利用者外泊外出履歴 G
 WHERE E.運用グループID = I.運用ID AND E.イベント日 = I.イベント日 AND E.イベントID = I.イベントID AND E.業務区分ID = 5
   AND E.利用者ID = G.ＩＤ番号 AND I.外泊サービス機関ID = G.サービス機関ＣＤ AND I.外泊SEQNO = G.SEQNO
/
CREATE OR REPLACE VIEW GROUPWARE.R利用者履歴VIEW AS
SELECT 区分, 区分名, ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 履歴ＮＯ, 情報１, 情報２, 情報３, 情報４, 担当職員ＣＤ,
       担当サービス機関ＣＤ, 担当保険給付区分, 担当開始日, 運用グループID, 運用事業ID
  FROM GROUPWARE.R利用者履歴VIEW2
UNION ALL
SELECT '030' 区分, '居室' 区分名, E.利用者ID ＩＤ番号, R.サービス機関ID サービス機関ＣＤ, R.開始日 開始年月日, R.終了日 終了年月日,
       NULL 履歴ＮＯ, K.居室名 情報１, G.居室グループ名 情報２, NULL 情報３, NULL 情報４, NULL 担当職員ＣＤ, NULL 担当サービス機関ＣＤ,
       NULL 担当保険給付区分, NULL 担当開始日, E.運用グループID, E.運用事業ID
  FROM BASIC.RI異動居室 R, GROUPWARE.REイベント記録 E, GROUPWARE.UG居室情報 K, GROUPWARE.UG居室グループ G
 WHERE R.運用ID = E.運用グループID AND R.イベント日 = E.イベント日 AND R.イベントID = E.イベントID
   AND E.運用グループID = K.運用グループID (+) AND E.運用事業ID = K.運用事業ID (+) AND R.居室ID = K.居室ID (+)
   AND K.運用グループID = G.運用グループID (+) AND K.運用事業ID = G.運用事業ID (+) AND K.居室グループID = G.居室グループID (+)
/
-- The room moves of the integrated system with their rooms and room groups: each move's recipient, operation
-- group and business, service organisation and period, the room's name and order and its group's name and order.
CREATE OR REPLACE VIEW GROUPWARE.RI異動居室VIEW AS
SELECT E.運用グループID, E.運用事業ID, E.利用者ID, R.サービス機関ID, R.開始日, R.終了日, R.居室ID,
       K.居室名, K.順番 居室順位, G.居室グループ名, G.順番 居室グループ順位, K.居室グループID, G.フロア数
  FROM BASIC.RI異動居室 R, GROUPWARE.REイベント記録 E, GROUPWARE.UG居室情報 K, GROUPWARE.UG居室グループ G
 WHERE R.運用ID = E.運用グループID AND R.イベント日 = E.イベント日 AND R.イベントID = E.イベントID
   AND E.運用グループID = K.運用グループID (+) AND E.運用事業ID = K.運用事業ID (+) AND R.居室ID = K.居室ID (+)
   AND K.運用グループID = G.運用グループID (+) AND K.運用事業ID = G.運用事業ID (+) AND K.居室グループID = G.居室グループID (+)
/
-- The stays of the integrated system (movements of business kind 1): each stay's recipient, operation group and
-- business, its period from the usage history and its use kind with the short name of the business's kind.
CREATE OR REPLACE VIEW GROUPWARE.RI異動VIEW AS
SELECT E.運用グループID, E.運用事業ID, E.イベント日, E.イベントID, E.業務区分ID, E.利用者ID,
       U.開始年月日, U.終了年月日, I.利用区分ID, K.利用区分略称
  FROM GROUPWARE.REイベント記録 E, BASIC.RI異動 I, BASIC.利用履歴 U, GROUPWARE.UG運用事業 P, GROUPWARE.UT利用区分 K
 WHERE E.運用グループID = I.運用ID AND E.イベント日 = I.イベント日 AND E.イベントID = I.イベントID
   AND E.利用者ID = U.ＩＤ番号 (+) AND I.開終サービス機関ID = U.サービス機関ＣＤ (+) AND I.開終開始年月日 = U.開始年月日 (+)
   AND E.運用グループID = P.運用グループID (+) AND E.運用事業ID = P.運用事業ID (+)
   AND P.運用種別ID = K.運用種別ID (+) AND I.利用区分ID = K.利用区分ID (+)
/
