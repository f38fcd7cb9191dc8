// The third-party headers that most of the tree's sources include, compiled
// once per build folder and reused by every library (cmake/TessivanePch.cmake).
// Only headers that change with the toolchain belong here: a project header
// would make every source recompile whenever it changes, and a header few
// sources use only makes the others load more.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVariant>

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QWidget>
