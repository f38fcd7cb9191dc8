-- A few postal codes of our own, enough to look addresses up on a demonstration database; not the national list
insert into BASIC.郵便番号マスタ (郵便番号, 都道府県名, 市区町村名, 町域名) values ('1000001', '東京都', '千代田区', '千代田')
/
insert into BASIC.郵便番号マスタ (郵便番号, 都道府県名, 市区町村名, 町域名) values ('1000005', '東京都', '千代田区', '丸の内')
/
insert into BASIC.郵便番号マスタ (郵便番号, 都道府県名, 市区町村名, 町域名) values ('1600023', '東京都', '新宿区', '西新宿')
/
insert into BASIC.郵便番号マスタ (郵便番号, 都道府県名, 市区町村名, 町域名) values ('2310023', '神奈川県', '横浜市中区', '山下町')
/
insert into BASIC.郵便番号マスタ (郵便番号, 都道府県名, 市区町村名, 町域名) values ('0600001', '北海道', '札幌市中央区', '北一条西')
/
insert into BASIC.郵便番号マスタ (郵便番号, 都道府県名, 市区町村名, 町域名) values ('5300001', '大阪府', '大阪市北区', '梅田')
/
insert into BASIC.郵便番号マスタ (郵便番号, 都道府県名, 市区町村名, 町域名) values ('6408511', '和歌山県', '和歌山市', '小松原通')
/
insert into BASIC.郵便番号マスタ (郵便番号, 都道府県名, 市区町村名, 町域名) values ('9000000', '沖縄県', '那覇市', '')
/
