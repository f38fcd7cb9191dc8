#pragma once

// The rows of the service usage slip: one row per service as it is provided (times, name,
// agency, service code) with the number of times it is provided on each day of the month.
// The monthly summary feeds every calculated line into a collection of rows and then puts
// the collection into the order of the slip.

#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"

class TMasterInfo;

// The agency's name as the slip and its attachment print it: its own name when its print
// class (印刷名称区分) is 1, else the name of its office.
QString fGetPrintKikanName(const TMasterInfo& master, int kikanCD);

// Adds the usage-slip rows of one calculated line: every service code of the line counts
// once on the line's day, on the first existing row that takes it or on a new row. False
// when the line has no service codes.
bool fAddServiceList2(const TTimeData& line, const TMasterInfo& master,
                      TOwnedList<TServiceTeikyoItem>& rows);

// Orders the collected rows into the slip's order and hands them to target: timed rows by
// their times, each base row followed by its additions, then equipment rows, then untimed
// rows by office and code. From 2002-01 on, rows without a code are dropped and rows
// outside insurance follow all insurance rows. The collection is emptied. True.
bool fRiyoHyoSort(TOwnedList<TServiceTeikyoItem>& rows, TOwnedList<TServiceTeikyoItem>& target,
                  const TMasterInfo& master);

// Sorts a row list in place for printing: mode 2 puts untimed rows last and orders by
// office and service kind, mode 3 first groups the resources, any other mode orders by
// time. Fills every row's sort keys.
void pNewRiyoHyoSort(int mode, TOwnedList<TServiceTeikyoItem>& rows, const TMasterInfo& master);
