# Network play. The messages, their checks and the invite codes are plain values over Qt Core and
# belong to the game library (the fuzz targets instrument them with it).
set(NET_SOURCES
    src/net/gate.cpp
    src/net/gate.h
    src/net/host_port.cpp
    src/net/host_port.h
    src/net/invite.cpp
    src/net/invite.h
    src/net/json_fields.cpp
    src/net/json_fields.h
    src/net/line_reader.cpp
    src/net/line_reader.h
    src/net/message_decode.cpp
    src/net/messages.cpp
    src/net/messages.h
    src/net/offer.cpp
    src/net/offer.h
    src/net/protocol.h
    src/net/rate_limit.h
    src/net/steps_codec.cpp
    src/net/steps_codec.h
    src/net/turns.cpp
    src/net/turns.h
    src/net/wall_clock.cpp
    src/net/wall_clock.h
)
# The carriers (Qt Network on the LAN, libmosquitto through a broker) and the match session over
# them: part of the network module.
set(NET_CARRIER_SOURCES
    src/net/broker_offers.cpp
    src/net/broker_offers.h
    src/net/carrier.h
    src/net/lan_carrier.cpp
    src/net/lan_carrier.h
    src/net/lan_discovery.cpp
    src/net/lan_discovery.h
    src/net/mqtt_carrier.cpp
    src/net/mqtt_carrier.h
    src/net/seal.cpp
    src/net/seal.h
    src/net/session.cpp
    src/net/session.h
    src/net/session_host.cpp
    src/net/session_turns.cpp
)
