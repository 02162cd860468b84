#!/usr/bin/env python3
"""Names that two test files of one folder both define at file level.

The test folders compile their files a few at a time as one source (cmake/WordGame.cmake, UNITY),
so everything a file defines outside a class or function, anonymous namespace or not, is seen by
the files after it in its batch. Two types, constants or identical functions of one name then stop
the build; two functions of one name with different parameters do not: they become overloads, and a
call meant for one may quietly pick the other. Every such name is listed here, whichever it is, so a
file takes a name of its own before the batches ever put the two together.

    scripts/unity_names.py FOLDER...     exits 1 and names each shared name with its places
"""
import pathlib
import re
import sys

# Test macros whose first argument names a fixture or suite, not a new definition.
_TEST_MACROS = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P", "TYPED_TEST_SUITE",
                "TYPED_TEST_SUITE_P", "REGISTER_TYPED_TEST_SUITE_P", "INSTANTIATE_TEST_SUITE_P",
                "INSTANTIATE_TYPED_TEST_SUITE_P", "GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST"}
_KEYWORDS = {"const", "constexpr", "static", "inline", "auto", "void", "int", "bool", "float",
             "double", "char", "unsigned", "signed", "long", "short", "return", "operator",
             "struct", "class", "enum", "union", "typename", "template", "extern", "thread_local",
             "volatile", "mutable", "explicit", "friend", "virtual", "noexcept", "override",
             "final", "consteval", "constinit", "decltype"}
_IDENT = re.compile(r"[A-Za-z_]\w*")


def _blank(text):
    """The text with comments, string and character literals blanked (newlines kept)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == '"' or c == "'":
            raw = c == '"' and re.search(r"(?:\bu8|\bu|\bU|\bL)?R$", text[max(0, i - 3):i])
            if raw:
                m = re.compile(r'"([^(\s]*)\(').match(text, i)
                end = text.find(")" + m.group(1) + '"', i) if m else -1
                j = n if end < 0 else end + len(m.group(1)) + 2
            else:
                j = i + 1
                while j < n and text[j] != c and text[j] != "\n":
                    j += 2 if text[j] == "\\" else 1
                j = min(j + 1, n)
            out.append(c + re.sub(r"[^\n]", " ", text[i + 1:j - 1]) + c if j - i >= 2 else c)
            i = j
        elif c == "#" and (i == 0 or text[i - 1] == "\n"):
            # A preprocessor line, continuations included.
            j = i
            while True:
                j = text.find("\n", j)
                if j < 0 or text[j - 1] != "\\":
                    break
                j += 1
            j = n if j < 0 else j
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def _strip_angles(head):
    """The declaration head with template argument lists removed (innermost first)."""
    previous = None
    while previous != head:
        previous = head
        head = re.sub(r"<[^<>{}();]*>", " ", head)
    return head


def _defined_name(head):
    """The name a file-level declaration or definition head introduces, or None."""
    head = " ".join(head.split())
    if not head or head.startswith(("namespace", "using namespace", "static_assert", "extern \"")):
        return None
    m = re.match(r"(?:template\s*<.*?>\s*)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+"
                 r"(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)", head)
    if m:
        return m.group(1)
    m = re.match(r"using\s+([A-Za-z_]\w*)\s*=\s*(.*?)\s*$", head)
    if m:
        # Two files may name one type alike: an alias is a name again only for another type.
        return m.group(1) + " = " + re.sub(r"\s+", "", m.group(2))
    if head.startswith("using ") or head.startswith("friend "):
        return None  # a using-declaration names something defined elsewhere
    m = re.match(r"(MATCHER(?:_P\d*)?|ACTION(?:_P\d*)?)\s*\(\s*([A-Za-z_]\w*)", head)
    if m:
        return m.group(2)
    macro = re.match(r"([A-Z_][A-Z0-9_]*)\s*\(", head)
    if macro and (macro.group(1) in _TEST_MACROS or macro.group(1).isupper()):
        return None
    head = _strip_angles(head)
    # A variable with an initialiser: the name before '=' (a lambda's parameters come after it).
    before = re.split(r"=(?!=)", head, maxsplit=1)[0] if "=" in head.split("(")[0] else None
    if before is None:
        paren = head.find("(")
        if paren >= 0:
            before = head[:paren]
            if re.search(r"\boperator\s*\S*\s*$", before):
                return None
        else:
            before = head
    before = re.sub(r"\[[^\]]*\]", " ", before).rstrip()
    m = re.search(r"(::\s*)?([A-Za-z_]\w*)\s*$", before)
    if not m or m.group(1) or m.group(2) in _KEYWORDS:
        return None  # qualified: a member or another namespace's function defined here
    return m.group(2)


def file_level_names(text):
    """(name, line) for each name the text defines outside every class, function and block."""
    text = _blank(text)
    names = []
    stack = []  # True for a namespace's brace, False for any other
    head, head_line = [], None
    line = 1
    for c in text:
        if c == "\n":
            line += 1
        at_file_level = all(stack)
        if c == "{":
            if at_file_level:
                h = "".join(head)
                is_namespace = re.match(r"\s*(inline\s+)?namespace\b", h) is not None
                if not is_namespace:
                    name = _defined_name(h)
                    if name:
                        names.append((name, head_line or line))
                stack.append(is_namespace)
                head, head_line = [], None
            else:
                stack.append(False)
        elif c == "}":
            if stack:
                stack.pop()
            if all(stack):
                head, head_line = [], None
        elif at_file_level:
            if c == ";":
                name = _defined_name("".join(head))
                if name:
                    names.append((name, head_line or line))
                head, head_line = [], None
            else:
                if head_line is None and not c.isspace():
                    head_line = line
                head.append(c)
    return names


def shared_names(folder):
    """{name: [(file, line), ...]} for the names that more than one file of the folder defines."""
    places, meanings = {}, {}
    for path in sorted(pathlib.Path(folder).rglob("*.cpp")):
        seen = set()
        for defined, line in file_level_names(path.read_text(encoding="utf-8")):
            name, _, aliased = defined.partition(" = ")
            meanings.setdefault(name, set()).add(aliased or f"{path}:{line}")
            if name not in seen:
                seen.add(name)
                places.setdefault(name, []).append((path, line))
    return {name: where for name, where in places.items()
            if len(where) > 1 and len(meanings[name]) > 1}


def main(folders):
    if not folders:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    found = False
    for folder in folders:
        for name, where in sorted(shared_names(folder).items()):
            found = True
            spots = ", ".join(f"{path}:{line}" for path, line in where)
            print(f"{folder}: \"{name}\" is defined in more than one file of the folder: {spots}")
    if found:
        print("Test files compiled in one batch share these names: give each file's its own name.")
        return 1
    print(f"No file-level name is defined twice in {len(folders)} test folders.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
