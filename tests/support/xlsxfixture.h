/*
 * Assembles a minimal spreadsheet package in memory and writes it out as a zip. tekSayfalikKitap
 * lists each part path with its XML: the package relationships point to the workbook, and the
 * workbook points to one sheet and, optionally, to shared strings. sayfa wraps the caller's rows
 * in a worksheet element, so a test supplies only the cells. zipYaz then stores each pair as one
 * zip entry, in the order the parts were appended.
 */
#pragma once
// Builds small hand-made .xlsx files for the reader's tests: a zip of the XML parts given.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <zip.h>

namespace xlsxfixture {

using Parcalar = QList<QPair<QString, QByteArray>>;

// Answers false when the archive cannot be opened, a part cannot be added, or closing fails.
// ZIP_TRUNCATE replaces any existing file at yol, and a failed add discards the half-built archive
// instead of writing it.
inline bool zipYaz(const QString& yol, const Parcalar& parcalar) {
    int hata = 0;
    zip_t* z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    if (!z) return false;
    for (const auto& parca : parcalar) {
        // The last argument 0 leaves the bytes owned by the QByteArray. libzip reads them only
        // when zip_close writes the archive, so parcalar must outlive the loop, which it does as a
        // reference held for the whole call.
        zip_source_t* kaynak = zip_source_buffer(z, parca.second.constData(), parca.second.size(), 0);
        if (!kaynak || zip_file_add(z, parca.first.toUtf8().constData(), kaynak, ZIP_FL_ENC_UTF_8) < 0) {
            // A source that zip_file_add refused still belongs to the caller and must be freed
            // here. Once a source has been added, the archive owns it.
            if (kaynak) zip_source_free(kaynak);
            zip_discard(z);
            return false;
        }
    }
    // The archive is actually written at this point, so a close failure answers false even when
    // every add succeeded.
    return zip_close(z) == 0;
}

// The SpreadsheetML main namespace URI, which is the same one sayfa and the workbook part declare
// as their default namespace.
inline const char* kNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The package-level part (_rels/.rels) that directs a reader to xl/workbook.xml as the office
// document.
inline QByteArray paketIliskileri() {
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)";
}

// A sheet part around the given <sheetData> rows (and anything after it, such as <mergeCells>).
inline QByteArray sayfa(const QByteArray& icerik) {
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)") +
           icerik + "</worksheet>";
}

// A workbook of one worksheet "S" made of the given sheet part and, when given, the shared strings part.
inline Parcalar tekSayfalikKitap(const QByteArray& sayfaParcasi, const QByteArray& paylasilan = QByteArray()) {
    Parcalar p;
    p.append({QStringLiteral("_rels/.rels"), paketIliskileri()});
    p.append(
        {QStringLiteral("xl/workbook.xml"),
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)"});
    // rId1 must match the r:id of sheet S in workbook.xml. The closing tag is appended only after
    // the optional shared-strings relationship.
    QByteArray iliskiler = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)";
    // This tests isNull rather than isEmpty. The default argument is null, while an empty but
    // non-null array still adds an empty shared strings part and its relationship.
    if (!paylasilan.isNull()) {
        iliskiler += R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)";
        p.append({QStringLiteral("xl/sharedStrings.xml"), paylasilan});
    }
    p.append({QStringLiteral("xl/_rels/workbook.xml.rels"), iliskiler + "</Relationships>"});
    p.append({QStringLiteral("xl/worksheets/sheet1.xml"), sayfaParcasi});
    return p;
}

} // namespace xlsxfixture
