#pragma once
// A JSON record (base/Json.h) that many sources convert can have its conversions compiled once
// rather than in each of them. Its header declares them after the record, at global scope,
//
//   BASE_JSON_EXTERN(MainGame::PropData);
//
// and one source, usually the record's own, compiles them:
//
//   BASE_JSON_INSTANTIATE(MainGame::PropData);
//
// Every conversion of the record (ToJson, FromJson, ReadJson, as a member of another record ...)
// then calls that one copy. What is shared is the record's field list: it holds the conversions
// of every member, and so is what each converting source would otherwise compile for itself.
#include "base/Json.h"

#define BASE_JSON_EXTERN(T) \
  extern template const ::base::JsonFields<T>& ::base::detail::SchemaOf<T>()
#define BASE_JSON_INSTANTIATE(T) template const ::base::JsonFields<T>& ::base::detail::SchemaOf<T>()
