-- User charges: the charge details of the users' invoices
CREATE TABLE RYOKIN.S種類別請求明細 (
  請求年月 NUMBER(6) NOT NULL,
  事業所ＣＤ NUMBER(10) NOT NULL,
  社会資源ＣＤ NUMBER(5) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR) NOT NULL,
  利用料金ＣＤ NUMBER(10) NOT NULL,
  SEQNO NUMBER(5) NOT NULL,
  数量 NUMBER(7),
  金額 NUMBER(10),
  CONSTRAINT RYOKIN_S種類別請求明細_PK PRIMARY KEY (請求年月, 事業所ＣＤ, 社会資源ＣＤ, ＩＤ番号, 利用料金ＣＤ, SEQNO)
)
/
