#pragma once

#include <stdexcept>
#include <string>

namespace Platform::DI {

// Every error of a broken set-up that the container or the signal bus reports. The message names
// the types involved (demangled) and, for resolution errors, the chain of classes being built.
class Error : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Nothing is bound as the requested type in the container or any of its ancestors.
class MissingBinding : public Error {
public:
    using Error::Error;
};

// A single object was requested, but the nearest container that binds the type binds it more
// than once.
class AmbiguousBinding : public Error {
public:
    using Error::Error;
};

// Building an object needs, directly or not, the object itself.
class CircularDependency : public Error {
public:
    using Error::Error;
};

// A binding is incomplete or contradicts itself (no scope, two sources, a class that does not
// list all its interfaces, a source container that is not a child, ...).
class BindingError : public Error {
public:
    using Error::Error;
};

// An operation that the container's current phase does not allow (binding after Start, starting
// twice, starting a child, resolving after Dispose, ...).
class ContainerStateError : public Error {
public:
    using Error::Error;
};

// Errors of the signal bus.
class SignalError : public Error {
public:
    using Error::Error;
};

// Subscribing to, unsubscribing from or firing a signal type that the bus has not declared.
class SignalNotDeclared : public SignalError {
public:
    using SignalError::SignalError;
};

// Declaring a signal type a second time on one bus.
class SignalAlreadyDeclared : public SignalError {
public:
    using SignalError::SignalError;
};

// Subscribing a callback (object and member function) that is already subscribed to the signal.
class SignalAlreadySubscribed : public SignalError {
public:
    using SignalError::SignalError;
};

// Unsubscribing a callback or token that is not subscribed to the signal.
class SignalNotSubscribed : public SignalError {
public:
    using SignalError::SignalError;
};

}  // namespace Platform::DI
