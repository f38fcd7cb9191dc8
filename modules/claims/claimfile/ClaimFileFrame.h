#pragma once

// The frame of the electronic claim file: the intermediate files the record writers fill
// during the data creation run, and the numbered volume files the media output run makes of
// them. A volume file holds one control record, the bare lines of the intermediate file as
// data records ("2", the record number, the bare line) and one end record ("3", the record
// number); record numbers run from 1 across every volume of one file. Every line is CP932
// ended by CR LF.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// 1 claim file, 2 benefit-slip file.
enum class TClaimFileKind { Claim = 1, BenefitSlip = 2 };

// The control record: record kind 1, the record number, the volume sequence number, the data
// records of the volume, the exchange information identifier ("711", "71R", "821"), the fixed
// texts "00" and "000000", the office number (left-filled with "0" to 10), the second fixed
// "00", the medium code, the claim month (text of 6) and the file kind.
QByteArray pMakeControlRecord(int recordNo, int volumeSeqNo, int dataCount, const QString& exchangeID,
                              const QString& fixed2, const QString& fixed6, const QString& officeNo, int claimMonth,
                              const QString& fixedPrefecture, int mediumCode, int fileKind);
// "2", the record number and the bare line.
QByteArray pMakeDataRecord(int recordNo, const QByteArray& bareLine);
// "3" and the record number.
QByteArray pMakeEndRecord(int recordNo);

namespace claimfile {

// The medium of the BAITAI setting: 1 transmission line, 7 internet transmission, 2 diskette
// or CD-R, 3 MO.
struct TMedium {
    int Baitai = 1;

    bool isTransmission() const { return Baitai == 1 || Baitai == 7; }
    bool isDiskette() const { return Baitai == 2; }
    // The control record's medium code: 1 line, 7 internet, 4 diskette or CD-R, 2 MO.
    int code() const;
    // Bytes of data records one volume takes: 1,450,000 on diskette, 240,000,000 otherwise.
    qint64 capacity() const;
};

// What the volume files of one intermediate file are made from.
struct TVolumeRequest {
    QString IntermediatePath;  // the ...K.csv or ...S.csv file
    QString VolumePrefix;      // the path without "K.csv"/"S.csv", then "K" or "S"
    TClaimFileKind FileKind = TClaimFileKind::Claim;
    QString ExchangeID;        // "711", "71R" or "821"
    QString OfficeNo;
    int ClaimMonth = 0;        // yyyymm
    TMedium Medium;
    qint64 Capacity = 0;       // bytes of data records per volume; the medium's when 0
};

// The number of volumes a file may be split into: the names carry two digits.
inline constexpr int kMaxVolumes = 99;

// Writes the volume files <prefix>01.csv, <prefix>02.csv, ... of the intermediate file and
// returns their paths. A volume takes lines while the bytes they count for do not exceed the
// capacity, each line counting as its data record numbered 0 with its line end; the line
// that makes them exceed it is the volume's last. On a transmission medium the benefit-slip summary lines (8211) are not sent. A file
// without data lines gives no volume. The volumes are put in place together when every one
// is whole: a failure leaves the files of their names as they were. Throws TClaimFileIoError
// when a file cannot be read or written, and when the file would need more than kMaxVolumes
// volumes.
QStringList writeVolumeFiles(const TVolumeRequest& request);

// ---- names of the office's files -------------------------------------------------------

// The office folder: the module's folder, "SendData", then the office caption, "_" and the
// office code. Nothing when the caption (an office number, from the database) would lead
// out of "SendData" or name more than one folder.
std::optional<QString> officeFolder(const QString& moduleFolder, const QString& officeCaption, int jigyosyoCD);
// The path of the file in the office folder; nothing when the name (built from an office
// number) is no plain file name and would lead out of the folder.
std::optional<QString> officeFilePath(const QString& folder, const QString& fileName);
// What the user is told of a name refused by officeFolder or officeFilePath.
QString unusableNameText(const QString& name);
// <claim yyyymm><service yyyymm><office number>K.csv
QString claimFileName(int claimMonth, int serviceMonth, const QString& officeNo);
// <claim yyyymm><office number>S.csv
QString slipFileName(int claimMonth, const QString& officeNo);
// The volume-name prefix of an intermediate file: its path without "K.csv" or "S.csv", then
// "K" or "S".
QString volumePrefix(const QString& intermediatePath);
// Deletes the files of the folder whose names begin with the claim month, hold the office
// number after it and end in ".csv" (the office's files of an earlier run of the month);
// folders are left. Throws TClaimFileIoError when one cannot be removed, and removes nothing
// for an office number that is empty (it would match every file of the month) or no plain
// name.
void removeEarlierFiles(const QString& folder, int claimMonth, const QString& officeNo);

} // namespace claimfile
