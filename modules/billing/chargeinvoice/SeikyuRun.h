#pragma once

// The runs of the billing desk over a month's invoices and payments: each invoice or
// payment is handled in a transaction of its own, so that a failure rolls back that one
// record and the run goes on with the next; what was committed stays.

#include <QString>

#include <functional>
#include <vector>

class TZUNyukinKanri;
class TZUSeikyuKanriGroup;
class TZUSeikyusyo;
class TZUUnyoKanri;

class TSeikyuRun {
public:
    // The month's settings (due dates, copy kind) and the group (zero-invoice setting);
    // neither is owned.
    TSeikyuRun(const TZUUnyoKanri& ASettings, const TZUSeikyuKanriGroup& AGroup);

    // Told "<name>様のデータ処理を行っています" before each record.
    std::function<void(const QString&)> OnProgress;

    // Invoice actions: "1" create new ones and recompute changed ones, "2" create, "3"
    // recompute, "4" apply the settings flagged for a bulk change, "5" delete those
    // without payments or transfer lines. Returns how many records were committed.
    int RunSeikyusyo(const QString& ACode, const std::vector<TZUSeikyusyo*>& ATargets) const;
    // Payment actions: "2" apply the settings flagged for a bulk change (a payment of a
    // transferred invoice keeps its method), "3" delete, except payments of a
    // transferred invoice.
    int RunNyukin(const QString& ACode, const std::vector<TZUNyukinKanri*>& ATargets) const;

    // Whether an invoice remains after its contents were read again: it bills lines and
    // its amount or its received amount is not 0, or the group keeps zero invoices.
    static bool Keeps(const TZUSeikyusyo& ASeikyusyo, const QString& AZeroSeikyusyo);

    // The bulk change of one loaded invoice or payment, not saved.
    void ApplySettei(TZUSeikyusyo& ASeikyusyo) const;
    void ApplySettei(TZUNyukinKanri& ANyukin, const QString& AKofuriJyotai) const;

private:
    bool RunOne(const QString& ACode, TZUSeikyusyo& ASeikyusyo) const;
    // Saves a remaining invoice (receipt unit "3" at zero amount) or deletes it.
    bool KeepOrDelete(TZUSeikyusyo& ASeikyusyo) const;
    bool Create(TZUSeikyusyo& ASeikyusyo) const;
    // Reads the invoice's contents again; it then follows its charges once more.
    static bool Reread(TZUSeikyusyo& ASeikyusyo);
    // The issue date and kind of a bulk change, by the target document (YosikiType).
    void ApplyHakko(TZUSeikyusyo& ASeikyusyo) const;

    const TZUUnyoKanri& FSettings;
    const TZUSeikyuKanriGroup& FGroup;
};
