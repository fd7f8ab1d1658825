// torvanel-commentdb: makes the comment database PyranoComment.mdb that the
// program ships in its DATAFILE folder from the source texts of comments/.
//
//   torvanel-commentdb --sources DIR --country ENGLISH --out FILE
//
// The texts are those of the country's language; the file is encrypted with the
// default database password of a new installation.
#include "comment_sources.h"

#include "database/database_files.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Makes the comment database of the result sheets.");
    parser.addHelpOption();
    parser.addOption({"sources", "Folder of the comment source files.", "dir"});
    parser.addOption({"country", "Country of the edition (its language is used).", "country", "ENGLISH"});
    parser.addOption({"out", "The database file to write.", "file"});
    parser.process(app);
    if (!parser.isSet("sources") || !parser.isSet("out")) parser.showHelp(2);

    QString error;
    if (!commentdb::Build_Comment_Database(parser.value("sources"),
                                           commentdb::Language_Of_Country(parser.value("country")),
                                           parser.value("out"), Default_Database_Password(), error)) {
        std::fprintf(stderr, "torvanel-commentdb: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
