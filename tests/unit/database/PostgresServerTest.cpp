#include "database/CreateDatabase.h"
#include "database/Database.h"
#include "database/Location.h"

#include "support/Raises.h"
#include "support/TestStore.h"
#include "unit/database/SampleSchema.h"

using namespace QmChart6;

namespace {

QString T(const char* text) {
    return QString::fromUtf8(text);
}

void Open(const QString& location) {
    const Database database(location, SampleSchema());
}

class PostgresServerTest : public testing::Test {
protected:
    TestStore store{Engine::Postgres, SampleSchema()};
};

} // namespace

TEST_F(PostgresServerTest, AServerThatIsNotThereIsError3151) {
    EXPECT_RAISES(3151, (Open(T("postgresql://nobody@127.0.0.1:1/looks/QmConfig.mdb")), 0));
}

TEST_F(PostgresServerTest, ADatabaseOrASchemaThatIsNotThereIsError3024) {
    QString location = store.Location();
    EXPECT_RAISES(3024, (Open(location + T("x")), 0));
    EXPECT_RAISES(3024, (Open(location.replace(T("/looks/"), T("/others/"))), 0));
}

TEST_F(PostgresServerTest, AnAccountThatTheServerDoesNotKnowIsError70) {
    QString location = store.Location();
    EXPECT_RAISES(70, (Open(location.replace(T("tester@"), T("stranger@"))), 0));
}

TEST_F(PostgresServerTest, MakingASchemaThatIsThereIsError58) {
    EXPECT_RAISES(58, (CreateDatabase(store.Location(), SampleSchema()), 0));
}

TEST_F(PostgresServerTest, AWriterThatDoesNotEndIsError3050) {
    Database other(store.Location(), SampleSchema());
    const Database::Writing writing(other, T("Things"));
    Database database(store.Location(), SampleSchema());
    EXPECT_RAISES(3050, (Database::Writing(database, T("Things")), 0));
}

TEST_F(PostgresServerTest, AReaderGoesOnWhileSomebodyWrites) {
    Database other(store.Location(), SampleSchema());
    const Database::Writing writing(other, T("Things"));
    Database database(store.Location(), SampleSchema());
    EXPECT_EQ(database.OpenRecordset(T("Things")).RecordCount(), 0);
}

TEST(LocationTest, AUrlNamesServerDatabaseAndSchema) {
    const DatabaseLocation place =
        ParseLocation(T("postgresql://ann%40x:se%20cret@db.example:6000/team/QmConfig.mdb"));
    ASSERT_TRUE(place.server.has_value());
    EXPECT_EQ(place.server->host, "db.example");
    EXPECT_EQ(place.server->port, 6000);
    EXPECT_EQ(place.server->user, "ann@x");
    EXPECT_EQ(place.server->password, "se cret");
    EXPECT_EQ(place.server->database, "team");
    EXPECT_EQ(place.server->schema, "QmConfig.mdb");
    EXPECT_FALSE(place.text.contains(T("cret")));
    EXPECT_EQ(ParseLocation(T("postgresql://db/team/QmConfig.mdb")).server->port, 5432);
}

TEST(LocationTest, AUrlWithoutItsPartsIsError3044) {
    for (const char* text : {"postgresql://", "postgresql:///QmConfig.mdb", "postgresql://db/QmConfig.mdb",
                             "postgresql://db:99999/team/QmConfig.mdb", "postgresql://db/a/b/QmConfig.mdb",
                             "postgresql://db//QmConfig.mdb", "postgresql://db/team/?x=y"})
        EXPECT_RAISES(3044, ParseLocation(T(text)));
}
