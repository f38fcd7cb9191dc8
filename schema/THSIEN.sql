-- The consignment system: which organisation and staff member take a recipient's care management on consignment, per consignment history
CREATE TABLE THSIEN.I利用者委託先 (
  サービス機関ＣＤ NUMBER(10) NOT NULL,
  委託先ＣＤ NUMBER(10) NOT NULL,
  委託職員ＣＤ NUMBER(10) NOT NULL,
  委託履歴ＮＯ NUMBER(5) NOT NULL,
  ＳＥＱＮＯ NUMBER(5) NOT NULL,
  ＩＤ番号 VARCHAR2(15 CHAR),
  委託期間開始 DATE,
  委託期間終了 DATE,
  CONSTRAINT THSIEN_I利用者委託先_PK PRIMARY KEY (サービス機関ＣＤ, 委託先ＣＤ, 委託職員ＣＤ, 委託履歴ＮＯ, ＳＥＱＮＯ)
)
/
