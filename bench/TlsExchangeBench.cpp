// A SOAP call over loopback TLS as the filing clients make it: connect,
// verified handshake, a return-sized POST and a reply-sized answer.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/control/W3Client.h"
#include "platform/control/tests/support/TestTlsServer.h"

namespace {

void BM_SoapCallOverLoopbackTls(benchmark::State& state) {
    const std::string envelope = "<soapenv:Envelope><soapenv:Body><t1return>" +
                                 std::string(static_cast<size_t>(state.range(0)), 'x') + "</t1return></soapenv:Body></soapenv:Envelope>";
    const std::string answer = "<soapenv:Envelope><soapenv:Body><confirmation>" + std::string(4096, 'y') +
                               "</confirmation></soapenv:Body></soapenv:Envelope>";
    nettest::TestTlsServer server;
    server.SetDefaultReply(nettest::Reply::WithLength(200, answer));
    if (!server.Start()) {
        state.SkipWithError("test server did not start");
        return;
    }
    nettest::ScopedTestTrust trust;
    const CString body(envelope);
    for (auto _ : state) {
        TLSW3Client client;
        CMemoryBlock reply;
        if (!client.Connect(server.LocalhostPort().c_str()) ||
            !client.CallSoap("/ebci/pfeo/ws/services/EolService", "text/xml", body, reply)) {
            state.SkipWithError("call failed");
            break;
        }
        benchmark::DoNotOptimize(reply.GetLength());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(envelope.size() + answer.size()));
}
BENCHMARK(BM_SoapCallOverLoopbackTls)->Arg(30000)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
