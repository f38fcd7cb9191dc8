/* 社会資源種類マスタ：連携コードの追加と名称の拡張（長さは文字数で数える）
alter table BASIC.社会資源種類マスタ add (連携コード VARCHAR2(10))
/
alter table BASIC.社会資源種類マスタ modify (名称 VARCHAR2(100))
/
alter table BASIC.社会資源種類マスタ modify (略称１ VARCHAR2(40), 略称２ VARCHAR2(40))
/
