namespace Modules {}
