# Three precompiled headers that all targets share: core, quick for the folders with screens, and test.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")

function(_lumetra_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    add_library(lumetra_precompiled_${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(lumetra_precompiled_${name} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(lumetra_precompiled_${name} PRIVATE ${arg_HEADERS})
endfunction()

function(lumetra_use_precompiled target name)
    target_precompile_headers(${target} REUSE_FROM lumetra_precompiled_${name})
    get_target_property(libraries lumetra_precompiled_${name} LINK_LIBRARIES)
    target_link_libraries(${target} PRIVATE ${libraries})
endfunction()

block()
    set(libraries Qt6::Core Boost::json)
    set(headers
        <algorithm> <chrono> <deque> <functional> <map> <memory> <optional> <ranges> <set> <span> <unordered_map>
        <unordered_set> <variant> <vector> <QDateTime> <QDir> <QFile> <QHash> <QObject> <QPointer> <QRegularExpression>
        <QSet> <QString> <QTimer> <QUrl> <QVariant> <boost/describe.hpp> <boost/json.hpp>)
    _lumetra_precompile(core HEADERS ${headers} LIBRARIES ${libraries})

    list(APPEND libraries Qt6::Quick)
    list(APPEND headers <QAbstractListModel> <QGuiApplication> <QImage> <QQmlEngine> <QQuickItem> <QQuickWindow>)
    _lumetra_precompile(quick HEADERS ${headers} LIBRARIES ${libraries})

    if(BUILD_TESTING)
        _lumetra_precompile(test HEADERS ${headers} <gmock/gmock.h> LIBRARIES ${libraries} GTest::gmock GTest::gtest)
    endif()
endblock()
