/*
 * Folds the JSON-RPC result codes into the client's smaller error table with a single switch.
 */
#include "mobile/QVAppNetwork/events/QVOperationResultEvent.h"

#include "mobile/QVAppNetwork/JSONRpcErrorResult.h"

namespace mobile {

int QVOperationResultEvent::errorCodeFor(int rpcCode) {
    switch (rpcCode) {
    case JSONRpcResult::SUCCESS:
        return ERR_NOERR;
    case JSONRpcErrorResult::JERR_PARSE_ERROR:
    case JSONRpcErrorResult::JERR_INVALID_REQUEST:
    case JSONRpcErrorResult::JERR_METHOD_NOT_FOUND:
    case JSONRpcErrorResult::JERR_INVALID_PARAMS:
        return ERR_INVALID_REQUEST;
    // A code without its own case reads as a network failure; ERR_INTERNAL never comes from here.
    default:
        return ERR_NETWORK;
    }
}

} // namespace mobile
